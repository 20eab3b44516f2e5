#include "items/field_editing.h"

#include <algorithm>

#include "items/kinds/kind_codec.h"
#include "items/user_errors.h"

namespace kelvorn {

namespace {

EditedText EditBy(const EditingRules& rules, std::string_view utf8) {
  EditedText edited;
  std::u32string characters = CharactersOfUtf8(utf8);
  if (rules.upperCase) {
    const std::u32string before = characters;
    for (char32_t& character : characters) character = CapitalIn(character, rules.codePage);
    if (characters != before) edited.adjustments.push_back(TextAdjustment::Capitalised);
  }
  if (rules.maxLength > 0 && characters.size() > rules.maxLength) {
    characters.resize(rules.maxLength);
    edited.adjustments.push_back(TextAdjustment::Shortened);
  }
  const bool allHeld = std::all_of(characters.begin(), characters.end(), [&](char32_t character) {
    return ByteOfCharacter(character, rules.codePage).has_value();
  });
  if (!allHeld) edited.adjustments.push_back(TextAdjustment::UnheldAsQuestionMarks);
  edited.text = EncodeCharacters(characters, rules.codePage);
  return edited;
}

// A blank record of a layout that has the field, with a text stored into it.
struct BlankStore {
  BlankStore(FieldId field, std::string_view text)
      : view(bytes, OffsetOf(field, ItemFormat::Hif) ? ItemFormat::Hif : ItemFormat::Itm) {
    StoreText(view, field, text);
  }
  // A text that a quality or flag takes always stores a value its control shows.
  std::string Shown(FieldId field) const { return ShownText(view, field).value_or(""); }

  ItemRecord bytes{};
  RecordView view;
};

// Whether the text as typed, without capitals, would store other bytes: "1f" is the code 0F, "1F"
// is 1F, but "$ff" is 255 as "$FF" is.
bool CapitalsChangeBytes(FieldId field, std::string_view utf8, const BlankStore& stored) {
  EditingRules asTyped = FieldOf(field).editing;
  asTyped.upperCase = false;
  try {
    return BlankStore(field, EditBy(asTyped, utf8).text).bytes != stored.bytes;
  } catch (const UserError&) {
    return true;
  }
}

std::vector<std::string> NumberTextsOf(FieldId field, std::string_view text) {
  std::int32_t number = 0;
  try {
    number = ParseNumber(text);
  } catch (const UserError&) {
    return {};
  }
  const std::string wide = WideCodeText(number);
  const std::string shown = HexCodeText(number);
  if (BlankStore(field, wide).Shown(field) != shown) return {};
  if (shown == wide) return {wide};
  return {shown, wide};
}

}  // namespace

EditedText EditText(FieldId field, std::string_view utf8) { return EditBy(FieldOf(field).editing, utf8); }

bool ShownAsNone(FieldId field, std::optional<ItemQuality> quality) {
  return FieldOf(field).editing.noneUnlessUnique && quality != ItemQuality::Unique;
}

std::optional<StoreNote> StoreNoteOf(FieldId field, std::string_view utf8) {
  const EditedText edited = EditText(field, utf8);
  const BlankStore stored(field, edited.text);
  StoreNote note;
  note.shown = stored.Shown(field);
  for (const TextAdjustment adjustment : edited.adjustments) {
    if (adjustment != TextAdjustment::Capitalised || CapitalsChangeBytes(field, utf8, stored)) {
      note.adjustments.push_back(adjustment);
    }
  }
  note.rule = CodecOf(FieldOf(field).kind).storedOtherwise(edited.text, note.shown);
  if (note.rule == StoreRule::FirstTwoCharacters) note.numberTexts = NumberTextsOf(field, edited.text);
  if (note.adjustments.empty() && !note.rule) return std::nullopt;
  return note;
}

}  // namespace kelvorn
