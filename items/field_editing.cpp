#include "items/field_editing.h"

#include <algorithm>

namespace kelvorn {

EditedText EditText(FieldId field, std::string_view utf8) {
  const EditingRules& rules = FieldOf(field).editing;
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

bool ShownAsNone(FieldId field, std::optional<ItemQuality> quality) {
  return FieldOf(field).editing.noneUnlessUnique && quality != ItemQuality::Unique;
}

std::optional<StoredOtherwise> StoredOtherwiseOf(FieldId field, std::string_view text) {
  ItemRecord bytes{};
  RecordView blank(bytes, OffsetOf(field, ItemFormat::Hif) ? ItemFormat::Hif : ItemFormat::Itm);
  StoreText(blank, field, text);
  // A text that a quality or flag takes always stores a value its control shows.
  const std::string shown = ShownText(blank, field).value_or("");
  const auto rule = CodecOf(FieldOf(field).kind).storedOtherwise(text, shown);
  if (!rule) return std::nullopt;
  return StoredOtherwise{shown, *rule};
}

}  // namespace kelvorn
