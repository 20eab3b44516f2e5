/*
 * Turns a compiled text and one record into the line to print. FillText takes the first variant
 * whose conditions pass Holds, then joins its pieces, sending numbers through GameNumber and spell
 * ids through SpellName. Conditions and printed values both read the record through GameValue, so
 * they agree on signed bytes and joined ids.
 */
#include "game/game_text.h"

#include <algorithm>
#include <stdexcept>

#include "game/game_values.h"
#include "game/spells.h"

namespace kelvorn {

namespace {

bool Holds(const TextCondition& condition, const RecordView& record) {
  const std::int64_t value = GameValue(record, condition.field);
  const std::int64_t other = condition.otherField ? GameValue(record, *condition.otherField) : condition.number;
  switch (condition.test) {
    case TextCondition::Test::Less: return value < other;
    case TextCondition::Test::LessOrEqual: return value <= other;
    case TextCondition::Test::Greater: return value > other;
    case TextCondition::Test::Equal: return value == other;
    case TextCondition::Test::AnyBit: return (value & other) != 0;
  }
  return false;
}

// The number as the game's 32-bit arithmetic leaves it.
std::int32_t GameNumber(const TextValue& value, const RecordView& record) {
  std::int64_t number = GameValue(record, value.field);
  // Rounds down below zero too, where plain division would round towards zero: -65 gives -((65 +
  // 63) / 64) = -2, not -1.
  if (value.inSixtyFourths) number = number >= 0 ? number / 64 : -((-number + 63) / 64);
  // Multiplied after the division, then cut to the low 32 bits, so a large product wraps.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(number * value.multiplier));
}

}  // namespace

FilledText FillText(const GameText& text, const RecordView& record) {
  for (const TextVariant& variant : text.variants) {
    // True for an empty list, so a variant without conditions ends the search and those after it
    // are never reached.
    const bool holds = std::all_of(variant.conditions.begin(), variant.conditions.end(),
                                   [&](const TextCondition& condition) { return Holds(condition, record); });
    if (!holds) continue;
    FilledText filled;
    filled.kind = variant.kind;
    if (variant.kind == TextKind::Blank) filled.text = " ";
    bool anyNonZero = false;
    for (const TextPiece& piece : variant.pieces) {
      if (!piece.value) {
        filled.text += piece.literal;
      } else if (piece.value->spellName) {
        const std::int32_t spell = GameValue(record, piece.value->field);
        const std::optional<std::string_view> name = SpellName(spell, record.Format());
        if (name) {
          filled.text += *name;
        } else {
          // The text gets nothing for this piece; the caller learns of the gap only here.
          filled.unnamedSpell = spell;
        }
      } else {
        const std::int32_t number = GameNumber(*piece.value, record);
        if (piece.value->sign && number >= 0) filled.text += '+';
        filled.text += std::to_string(number);
        AddFieldOnce(filled.numberFields, piece.value->field);
        anyNonZero = anyNonZero || number != 0;
      }
    }
    // A text without numbers is not onlyZeros, though anyNonZero stays false for it too.
    filled.onlyZeros = !filled.numberFields.empty() && !anyNonZero;
    return filled;
  }
  throw std::logic_error("no variant of a game text holds for this record");
}

}  // namespace kelvorn
