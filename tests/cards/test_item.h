#pragma once
// Items for the card tests, made by setting fields by name on an empty record of one layout.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "items/encodings.h"
#include "cards/item_card.h"
#include "cards/note_words.h"
#include "cards/note_wordings.h"
#include "game/games.h"
#include "items/item_record.h"

namespace kelvorn {

using FieldValues = std::initializer_list<std::pair<FieldId, std::int32_t>>;

class TestItem {
 public:
  explicit TestItem(ItemFormat format) : format_(format) {}

  TestItem& Set(FieldId field, std::int32_t value) {
    View().SetValue(field, value);
    return *this;
  }
  TestItem& Set(FieldValues values) {
    for (const auto& [field, value] : values) Set(field, value);
    return *this;
  }
  TestItem& Named(FieldId field, std::string_view text) {
    View().SetNameField(field, StoreName(text));
    return *this;
  }
  // The view works on bytes_ itself, so it must not outlive the item.
  RecordView View() { return RecordView(bytes_, format_); }
  ItemCard Card() { return BuildItemCard(View()); }

 private:
  ItemRecord bytes_{};
  ItemFormat format_;
};

constexpr ItemFormat bothGames[] = {ItemFormat::Itm, ItemFormat::Hif};

// An identified item of the given quality without powers: prefix and suffix FF, no base line.
inline TestItem Identified(ItemFormat format, std::int32_t quality) {
  TestItem item(format);
  item.Set({{FieldId::Identified, 1},
            {FieldId::Quality, quality},
            {FieldId::Prefix, 0xFF},
            {FieldId::Suffix, 0xFF},
            {FieldId::ItemClass, 3}});
  item.Named(FieldId::Name, "Ring").Named(FieldId::IdentifiedName, "Ring of Testing");
  return item;
}

inline std::vector<std::string> Texts(const std::vector<CardLine>& lines) {
  std::vector<std::string> texts;
  for (const CardLine& line : lines) texts.push_back(line.text);
  return texts;
}

inline std::vector<std::string> NoteTexts(const ItemCard& card) {
  std::vector<std::string> texts;
  for (const CardNote& note : card.notes) texts.push_back(NoteText(note, card.format));
  return texts;
}

inline bool IsRebuildNote(const CardNote& note) {
  return note.kind == NoteKind::RebuiltDifferently || note.kind == NoteKind::NotRebuiltHere;
}

// The notes on the item as the game shows it, without the one on what a multiplayer game rebuilds:
// items set up by hand here are none that a game made, so a rebuild changes them all (TransferCode 0
// is the game's gold). That note has tests of its own, on items the game's own rules made.
inline std::vector<std::string> NoteTextsBesidesRebuild(const ItemCard& card) {
  std::vector<std::string> texts;
  for (const CardNote& note : card.notes) {
    if (!IsRebuildNote(note)) texts.push_back(NoteText(note, card.format));
  }
  return texts;
}

}  // namespace kelvorn
