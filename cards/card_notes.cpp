#include "cards/card_notes.h"

#include <cstdio>

#include "game/powers.h"
#include "items/encodings.h"

namespace kelvorn {

namespace {

std::string GameName(ItemFormat game) { return game == ItemFormat::Itm ? "Diablo" : "Hellfire"; }

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// "A", "A and B", "A, B and C".
std::string Listed(const std::vector<std::string>& items) {
  std::string listed;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) listed += i + 1 == items.size() ? " and " : ", ";
    listed += items[i];
  }
  return listed;
}

std::string FieldNames(const std::vector<FieldId>& fields) {
  std::vector<std::string> names;
  for (FieldId field : fields) names.emplace_back(FieldOf(field).name);
  return Listed(names);
}

std::string QuotedAll(const std::vector<std::string>& texts) {
  std::vector<std::string> quoted;
  for (const std::string& text : texts) quoted.push_back(Quoted(text));
  return Listed(quoted);
}

std::string EightDigits(std::int32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(value));
  return text;
}

// "Unknown250 is part of the game's misc id, which is 00010017 (hex) and not 17".
std::string UpperBytesText(const std::vector<FieldId>& fields, std::string_view idName, std::int32_t wholeId) {
  const std::vector<FieldId> upper(fields.begin() + 1, fields.end());
  return FieldNames(upper) + (upper.size() == 1 ? " is" : " are") + " part of the game's " + std::string(idName) +
         ", which is " + EightDigits(wholeId) + " (hex) and not " + HexCodeText(wholeId & 0xFF);
}

void AddOnce(std::vector<FieldId>& fields, FieldId field) {
  for (FieldId known : fields) {
    if (known == field) return;
  }
  fields.push_back(field);
}

}  // namespace

CardNote EmptySlotNote() {
  return {{FieldId::ItemType}, "ItemType is -1, which the game takes for an empty place: it shows no box for it."};
}

CardNote QualityNote(std::uint8_t quality) {
  return {{FieldId::Quality}, "Quality is " + std::to_string(quality) +
                                  ", none of 0 (normal), 1 (magic) and 2 (unique): the game shows the item as a "
                                  "normal one, in white."};
}

CardNote NameRunsOnNote(const std::vector<FieldId>& fieldsRead) {
  const std::vector<FieldId> after(fieldsRead.begin() + 1, fieldsRead.end());
  return {fieldsRead, std::string(FieldOf(fieldsRead.front()).name) +
                          " has no zero byte to end it: the game reads on through " + FieldNames(after) +
                          " and prints what it finds there as part of the name."};
}

CardNote LostLinesNote(const std::vector<CardLine>& lost) {
  CardNote note;
  std::vector<std::string> texts;
  for (const CardLine& line : lost) {
    texts.push_back(line.text);
    for (FieldId field : line.fields) AddOnce(note.fields, field);
  }
  note.text = "The game's box holds " + std::to_string(InfoBoxLines) + " lines under the name, so it never shows " +
              QuotedAll(texts) + ".";
  return note;
}

CardNote WideLineNote(const CardLine& line, int boxWidth) {
  return {line.fields, "The line " + Quoted(line.text) + " is " + std::to_string(line.width) +
                           " pixels wide in the game's font, more than the box's " + std::to_string(boxWidth) +
                           ": the game draws only " + Quoted(line.text.substr(0, line.drawnLength)) + "."};
}

CardNote UpperMiscBytesNote(const std::vector<FieldId>& fields, std::int32_t miscId,
                            const std::vector<std::string>& hiddenLines) {
  return {fields, UpperBytesText(fields, "misc id", miscId) + ": the game leaves out " + QuotedAll(hiddenLines) + "."};
}

CardNote UpperSpellBytesNote(const std::vector<FieldId>& fields, std::int32_t spellId,
                             std::optional<std::string_view> hiddenName) {
  std::string text = UpperBytesText(fields, "spell id", spellId) +
                     ": the game's spell table has no name that far, so the game prints whatever lies past its end";
  text += hiddenName ? " instead of " + Quoted(*hiddenName) + "." : ".";
  return {fields, text};
}

CardNote UnnamedSpellNote(std::int32_t spellId, ItemFormat game, const std::string& line) {
  return {{FieldId::Spell}, "Spell " + HexCodeText(spellId) + " has no name in " + GameName(game) +
                                "'s spell table: the game prints whatever it finds there, which the card leaves "
                                "out of " + Quoted(line) + "."};
}

CardNote ZeroPowerByteNote(FieldId byte, const std::string& line) {
  return {{byte, FieldId::Quality}, std::string(FieldOf(byte).name) +
                                        " is 00 on a normal item, and the game takes 00 for a power: it prints " +
                                        Quoted(line) + ". FF is the byte for no power."};
}

CardNote CatchAllPowerNote(const PowerSource& source, ItemFormat game) {
  return {{source.field}, source.description + " has no text of its own in " + GameName(game) + ": the game prints " +
                              Quoted(CatchAllPowerText) + "."};
}

CardNote ZeroNumbersNote(const PowerSource& source, const std::vector<FieldId>& numberFields,
                         const std::string& line) {
  std::vector<FieldId> fields{source.field};
  for (FieldId field : numberFields) AddOnce(fields, field);
  return {fields, source.description + " prints " + FieldNames(numberFields) + " as 0: " + Quoted(line) + "."};
}

CardNote PreviousTextNote(const PowerSource& source, const std::vector<FieldId>& tested,
                          const std::optional<std::string>& repeated) {
  std::vector<FieldId> fields{source.field};
  for (FieldId field : tested) AddOnce(fields, field);
  std::string text = source.description + " writes no text of its own with this " + FieldNames(tested) +
                     ", so the game repeats the text it wrote before";
  text += repeated ? ": " + Quoted(*repeated) + "." : ", which the card cannot know.";
  return {fields, text};
}

CardNote UniquePastTableNote(std::int32_t number, std::size_t tableSize, ItemFormat game) {
  return {{FieldId::UniqueNumber}, "UniqueNumber " + std::to_string(number) + " is past the end of " +
                                       GameName(game) + "'s " + std::to_string(tableSize) +
                                       " unique items: the game reads beyond its table, so what its unique item "
                                       "box shows cannot be known."};
}

CardNote RequirementsCancelNote(const std::vector<std::pair<FieldId, std::int32_t>>& requirements) {
  CardNote note;
  std::vector<std::string> parts;
  for (const auto& [field, value] : requirements) {
    note.fields.push_back(field);
    parts.push_back(std::string(FieldOf(field).name) + " (" + std::to_string(value) + ")");
  }
  note.text = "The game adds up the requirements, and " + Listed(parts) +
              " make 0: it prints no \"Required:\" line.";
  return note;
}

}  // namespace kelvorn
