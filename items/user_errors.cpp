/*
 * Builds the messages about items and fields from enum values and given texts, keeping no state:
 * some come back as a UserError for the caller to throw, the others as plain text. StoreNoteText
 * is the outermost of the note functions: it quotes the given text, decodes the stored one and
 * adds in brackets what StoreNoteReasonsText joins from the adjustments, the rule and the number
 * texts. The enum switches have no default, so a compiler that warns of unhandled values can point
 * at a new one; until it has a case, its text is empty.
 */
#include "items/user_errors.h"

#include "items/field_editing.h"
#include "items/unchanged_trip.h"

namespace kelvorn {

namespace {

std::string_view CodePageName(CodePage codePage) {
  return codePage == CodePage::EastEuropean1250 ? "Windows-1250" : "Windows-1252";
}

std::string AdjustmentText(TextAdjustment adjustment, FieldId field) {
  // The limit and the code page come from the field's own row, so the same adjustment reads
  // differently from field to field.
  const EditingRules& rules = FieldOf(field).editing;
  switch (adjustment) {
    case TextAdjustment::Capitalised: return "letters become capitals, as the editor's box makes them";
    case TextAdjustment::Shortened:
      return "the field keeps its first " + std::to_string(rules.maxLength) + " characters";
    case TextAdjustment::UnheldAsQuestionMarks:
      return "characters that " + std::string(CodePageName(rules.codePage)) + " cannot hold become \"?\"";
  }
  return {};
}

std::string_view StoreRuleText(StoreRule rule) {
  switch (rule) {
    case StoreRule::LowEightBits: return "a byte keeps the low 8 bits of a number";
    case StoreRule::FirstTwoCharacters: return "a code is its first two characters in upper-case hexadecimal";
    case StoreRule::WholeAmounts: return "mana and life hold whole amounts from -1024 to 1023";
    case StoreRule::SpellLevelRange: return "a spell level is one byte, shown as -130 to 125";
  }
  return {};
}

// "write 01 or $1"
std::string WriteInsteadText(const std::vector<std::string>& texts) {
  std::string text = "write";
  const char* separator = " ";
  for (const std::string& each : texts) {
    text.append(separator).append(each);
    separator = " or ";
  }
  return text;
}

}  // namespace

UserError InvalidIntegerError(std::string_view text) {
  return UserError("'" + std::string(text) + "' is not a valid integer value");
}

UserError NotOneOfError(std::string_view text, std::initializer_list<std::string_view> choices) {
  std::string message = "'" + std::string(text) + "' is not one of ";
  // Empty before the first choice and a comma after it, so "Rare" against the three qualities
  // gives "'Rare' is not one of Normal, Magic, Unique".
  const char* separator = "";
  for (const std::string_view choice : choices) {
    message.append(separator).append(choice);
    separator = ", ";
  }
  return UserError(message);
}

UserError ListIndexError(int line) { return UserError("List index out of bounds (" + std::to_string(line) + ")"); }

std::string StoreNoteReasonsText(FieldId field, const StoreNote& note) {
  // The order is fixed: what was done to the text first, then the rule that stored it, then what
  // to write instead. A note with none of these gives an empty text.
  std::vector<std::string> reasons;
  for (const TextAdjustment adjustment : note.adjustments) reasons.push_back(AdjustmentText(adjustment, field));
  if (note.rule) reasons.emplace_back(StoreRuleText(*note.rule));
  if (!note.numberTexts.empty()) reasons.push_back(WriteInsteadText(note.numberTexts));
  std::string text;
  for (const std::string& reason : reasons) text.append(text.empty() ? "" : "; ").append(reason);
  return text;
}

namespace {

// A given text as a note quotes it: whole where it is no longer than the longest a field shows, else
// cut there, at a character's start, and ending in "...", so that a huge text is not copied whole.
std::string QuotedGiven(std::string_view text) {
  constexpr std::size_t longest = 200;
  if (text.size() <= longest) return std::string(text);
  // If the byte at the cut continues a UTF-8 character, the cut moves back to that character's
  // first byte. A two-byte character in bytes 199 and 200 moves it from 200 to 199, so the
  // character is left out whole rather than halved.
  std::size_t cut = longest;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return std::string(text.substr(0, cut)) + "...";
}

}  // namespace

std::string StoreNoteText(std::string_view fieldWord, FieldId field, std::string_view utf8, const StoreNote& note) {
  const RecordField& row = FieldOf(field);
  // The stored text is in the field's code page while the given one is already UTF-8, so it is
  // decoded before the two are joined in one message.
  const std::string shown = DecodeToUtf8(note.shown, row.editing.codePage);
  const bool quoted = row.kind == FieldKind::Name;
  return std::string(fieldWord) + " \"" + QuotedGiven(utf8) + "\" stores " + (quoted ? "\"" + shown + "\"" : shown) +
         " (" + StoreNoteReasonsText(field, note) + ")";
}

std::string_view TripChangeText(TripChangeReason reason) {
  switch (reason) {
    case TripChangeReason::BytesAfterNameEnd: return "bytes after the name's first zero byte would become zero";
    case TripChangeReason::NameWithoutEnd: return "no zero byte ends the name, so its last byte would become zero";
    case TripChangeReason::FixedNotWholeUnits: return "not a whole multiple of 64 within -1024 x 64..1023 x 64";
    case TripChangeReason::SpellLevelOutsideByte: return "a spell level outside 0..255";
    case TripChangeReason::QualityNotShown: return "a quality outside 0..2, which no quality button shows";
    case TripChangeReason::FlagNotShown: return "a flag word other than 0 or 1, which the check box cannot show";
    case TripChangeReason::UniqueNumberNotUnique:
      return "a unique number on an item that is not unique, whose box shows \"00 - None\"";
  }
  return {};
}

}  // namespace kelvorn
