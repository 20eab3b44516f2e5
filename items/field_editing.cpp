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

// A blank record of a layout that has the field.
struct Blank {
  explicit Blank(FieldId field) : view(bytes, OffsetOf(field, ItemFormat::Hif) ? ItemFormat::Hif : ItemFormat::Itm) {}
  ItemRecord bytes{};
  RecordView view;
};

// Whether the text as typed, without capitals, would store other bytes than `stored` holds: "1f" is
// the code 0F, "1F" is 1F, but "$ff" is 255 as "$FF" is.
bool CapitalsChangeBytes(FieldId field, std::string_view utf8, const RecordView& stored) {
  EditingRules asTyped = FieldOf(field).editing;
  asTyped.upperCase = false;
  ItemRecord bytes = stored.Bytes();
  RecordView asTypedStored(bytes, stored.Format());
  try {
    StoreText(asTypedStored, field, EditBy(asTyped, utf8).text);
  } catch (const UserError&) {
    return true;
  }
  return bytes != stored.Bytes();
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
  Blank blank(field);
  StoreText(blank.view, field, wide);
  if (ShownText(blank.view, field) != shown) return {};
  if (shown == wide) return {wide};
  return {shown, wide};
}

// The adjustments come from the editing of `utf8`, whose result `held` is; the rule and what the
// field shows from the one store of `held`.
std::optional<StoreNote> StoreEdited(RecordView& record, FieldId field, std::string_view utf8,
                                     const std::vector<TextAdjustment>& adjustments, std::string_view held) {
  const std::optional<StoreRule> rule = StoreText(record, field, held);
  StoreNote note;
  for (const TextAdjustment adjustment : adjustments) {
    if (adjustment != TextAdjustment::Capitalised || CapitalsChangeBytes(field, utf8, record)) {
      note.adjustments.push_back(adjustment);
    }
  }
  note.rule = rule;
  if (note.adjustments.empty() && !note.rule) return std::nullopt;
  if (note.rule == StoreRule::FirstTwoCharacters) note.numberTexts = NumberTextsOf(field, held);
  // A text that a quality or flag takes always stores a value its control shows.
  note.shown = ShownText(record, field).value_or("");
  return note;
}

}  // namespace

EditedText EditText(FieldId field, std::string_view utf8) { return EditBy(FieldOf(field).editing, utf8); }

bool ShownAsNone(FieldId field, std::optional<ItemQuality> quality) {
  return FieldOf(field).editing.noneUnlessUnique && quality != ItemQuality::Unique;
}

std::optional<StoreNote> StoreGivenText(RecordView& record, FieldId field, std::string_view utf8) {
  const EditedText edited = EditText(field, utf8);
  return StoreEdited(record, field, utf8, edited.adjustments, edited.text);
}

std::optional<StoreNote> StoreGivenText(RecordView& record, FieldId field, std::string_view utf8,
                                        std::string_view held) {
  return StoreEdited(record, field, utf8, EditText(field, utf8).adjustments, held);
}

std::optional<StoreNote> StoreNoteOf(FieldId field, std::string_view utf8) {
  Blank blank(field);
  return StoreGivenText(blank.view, field, utf8);
}

}  // namespace kelvorn
