#include "windows/main_window_card.h"

#include <algorithm>
#include <cstdio>

#include "windows/Glavni_orders.h"
#include "windows/main_window_words.h"
#include "cards/game_readings.h"
#include "cards/note_wordings.h"
#include "items/field_texts.h"
#include "items/user_errors.h"

using namespace kelvorn;

namespace {

constexpr char notAnItemText[] = "There is no item: the file loaded last is not an ITM or HIF file.";
constexpr char nothingLoadedText[] = "No item is loaded: load an item file or make one.";

// The field's bytes in file order: "00 00 01 00".
std::string FieldBytes(const RecordView& record, FieldId field) {
  const std::size_t at = *OffsetOf(field, record.Format());
  std::string text;
  for (std::size_t i = 0; i < FieldOf(field).size; ++i) {
    char byte[4];
    std::snprintf(byte, sizeof byte, "%02X", record.Bytes()[at + i]);
    text += (i == 0 ? "" : " ") + std::string(byte);
  }
  return text;
}

// What the save makes of characters the game's code page has no byte for.
std::optional<CardNote> UnheldCharactersNote(const TForm1& window, FieldId name) {
  const int count = window.FactsOf(name).unheldCharacters;
  if (count == 0) return std::nullopt;
  const bool one = count == 1;
  return MakeNote<NoteKind::UnheldCharacters>(
      {name}, place::field(Words({Field(name)})),
      place::count(Words({Plain(std::to_string(count) + (one ? " character is" : " characters are"))})),
      place::each(Words({Plain(one ? "it" : "each")})));
}

// A value of the loaded item that the field's control cannot show, so that the card, as a save, takes
// what the control shows instead; none while the control shows the loaded value or the user changed it.
std::optional<CardNote> LoadedValueNote(const TForm1& window, const RecordView& loaded, const RecordView& stored,
                                        FieldId field) {
  const std::string& controlText = window.FactsOf(field).text;
  const std::optional<std::string> shown = ShownText(loaded, field);
  if (!shown) {
    return MakeNote<NoteKind::LoadedValueKept>({field}, place::field(Words({Field(field)})),
                                               place::value(Words({Value(field, loaded.Value(field))})),
                                               place::state(Words({Plain(ControlStateWord(field, controlText))})));
  }
  const auto reading = GameReadingOf(loaded, field);
  if (!reading || controlText != *shown || reading->number == GameReadingOf(stored, field)->number) return std::nullopt;
  return MakeNote<NoteKind::LoadedValueReadOtherwise>(
      {field}, place::field(Words({Field(field)})), place::value(Words({Value(field, loaded.Value(field))})),
      place::bytes(Words({Plain(FieldBytes(loaded, field))})), place::number(Words({Plain(reading->number)})));
}

}  // namespace

ItemRecord MainWindowRecord(const TForm1& window) {
  const RecordView current = window.Document.Current();
  ItemRecord bytes = current.Bytes();
  for (const FieldId field : main_window::storedOrder) {
    const std::vector<std::uint8_t>& stored = window.FactsOf(field).storedOtherwise;
    if (stored.empty()) continue;
    std::copy(stored.begin(), stored.end(),
              bytes.begin() + static_cast<std::ptrdiff_t>(*OffsetOf(field, current.Format())));
  }
  return bytes;
}

MainWindowItem MainWindowCard(const TForm1& window) {
  const ItemDocument& document = window.Document;
  if (document.Format() == ItemFormat::None) return {std::nullopt, notAnItemText};
  const RecordView loaded = document.Current();
  ItemRecord scratch = MainWindowRecord(window);
  RecordView record(scratch, document.Format());
  std::vector<CardNote> notes;
  // Empty boxes, as after the user emptied some, are named in one note rather than one note each.
  std::vector<FieldId> emptyBoxes;
  bool anyText = false;
  for (const FieldId field : main_window::storedOrder) {
    const TForm1::ControlFacts& facts = window.FactsOf(field);
    // A check box always has a state; it says nothing of whether there is an item.
    if (FieldOf(field).kind != FieldKind::Flag) anyText = anyText || !facts.text.empty();
    if (!facts.unstorable) continue;
    if (facts.text.empty()) {
      emptyBoxes.push_back(field);
    } else {
      notes.push_back(MakeNote<NoteKind::UnstorableText>({field}, place::field(Words({Field(field)})),
                                                         place::error(Words({Plain(*facts.unstorable)}))));
    }
  }
  if (!anyText) return {std::nullopt, nothingLoadedText};
  if (!emptyBoxes.empty()) {
    notes.insert(notes.begin(), MakeNote<NoteKind::EmptyBoxes>(
                                    emptyBoxes, place::error(Words({Quote(InvalidIntegerError("").what())})),
                                    place::fields(FieldList(emptyBoxes))));
  }
  for (const FieldId field : main_window::storedOrder) {
    if (auto note = LoadedValueNote(window, loaded, record, field)) notes.push_back(std::move(*note));
  }
  for (const FieldId name : {FieldId::IdentifiedName, FieldId::Name}) {
    if (auto note = UnheldCharactersNote(window, name)) notes.push_back(std::move(*note));
  }
  ItemCard card = BuildItemCard(record);
  card.notes.insert(card.notes.begin(), notes.begin(), notes.end());
  return {std::move(card), nullptr};
}
