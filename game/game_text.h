#pragma once
// The game's texts in the notation of its power and misc line tables (powers.h, misc_lines.h),
// compiled once for one game and filled from a record as often as the game would print them.
//
// The notation: variants separated by " | "; the first whose "[condition, ...]" holds is printed,
// and a variant without conditions always holds. "[Diablo]" and "[Hellfire]" keep a variant to
// one game. "[F<75]", "[F<=0]", "[F>2]", "[F=-1]" and "[F=G]" compare fields as the game reads
// them (game_values.h), "[F & 0x40]" tests bits. In the text, "{F}" prints a field, "{+F}" always
// with a sign, "{+F>>6}" in whole 64ths, "{10*F}", "{-10*F}" and "{-F}" multiplied, and
// "{SpellName(F)}" the name of the spell it holds. A variant reading "(blank)" is a line holding
// one blank, "(previous text)" one where the game writes nothing new, "(no line)" no line at all.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "items/item_record.h"

namespace kelvorn {

enum class TextKind : std::uint8_t { Printed, Blank, PreviousText, NoLine };

struct TextCondition {
  enum class Test : std::uint8_t { Less, LessOrEqual, Greater, Equal, AnyBit };
  FieldId field;
  Test test;
  std::optional<FieldId> otherField;  // compared with this field's value instead of `number`
  std::int64_t number = 0;
};

struct TextValue {
  FieldId field;
  bool spellName = false;       // the name of the spell the field holds, not a number
  bool sign = false;            // "+5", "-5", "+0"
  bool inSixtyFourths = false;  // whole 64ths, rounded down, as the game shifts life and mana
  std::int64_t multiplier = 1;
};

// Literal text, or a value.
struct TextPiece {
  std::string literal;
  std::optional<TextValue> value;
};

struct TextVariant {
  std::vector<TextCondition> conditions;
  TextKind kind = TextKind::Printed;
  std::vector<TextPiece> pieces;
};

// The variants of one text that one game prints.
struct GameText {
  std::vector<TextVariant> variants;
  std::vector<FieldId> fields;  // every field the variants test or print, each once
};

// Throws std::logic_error for a notation it cannot read. The game's tables are compiled when the
// program is built (game/generator), so that a text they cannot hold stops the build.
GameText CompileGameText(std::string_view notation, ItemFormat game);

// Adds the field to the list unless it is there already.
inline void AddFieldOnce(std::vector<FieldId>& fields, FieldId field) {
  if (std::find(fields.begin(), fields.end(), field) == fields.end()) fields.push_back(field);
}

struct FilledText {
  TextKind kind = TextKind::NoLine;
  std::string text;                          // the printed text; one blank for TextKind::Blank
  std::vector<FieldId> numberFields;         // the fields printed as numbers, each once
  bool onlyZeros = false;                    // it prints numbers, and each is 0
  std::optional<std::int32_t> unnamedSpell;  // a spell id the game's table has no name for
};

// The variant that holds for the record. Throws std::logic_error when none holds.
FilledText FillText(const GameText& text, const RecordView& record);

}  // namespace kelvorn
