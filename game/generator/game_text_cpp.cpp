/*
 * Writes a GameText as a C++ expression, built from the inside out: conditions and pieces become
 * the lists of a variant, and variants and fields become the lists of the text. Values are given
 * by place, so the order here must follow the members of the types in game/game_text.h, and a
 * member added there needs its place here too.
 */
#include "game/generator/game_text_cpp.h"

#include "game/generator/cpp_literal.h"

namespace kelvorn::facts_generator {

namespace {

std::string FieldCpp(FieldId field) { return "FieldId::" + std::string(FieldOf(field).name); }

std::string Bool(bool value) { return value ? "true" : "false"; }

std::string TestCpp(TextCondition::Test test) {
  switch (test) {
    case TextCondition::Test::Less: return "Less";
    case TextCondition::Test::LessOrEqual: return "LessOrEqual";
    case TextCondition::Test::Greater: return "Greater";
    case TextCondition::Test::Equal: return "Equal";
    case TextCondition::Test::AnyBit: return "AnyBit";
  }
  // Reached only by a value that no case lists; the expression written with it would not compile.
  return "";
}

std::string KindCpp(TextKind kind) {
  switch (kind) {
    case TextKind::Printed: return "Printed";
    case TextKind::Blank: return "Blank";
    case TextKind::PreviousText: return "PreviousText";
    case TextKind::NoLine: return "NoLine";
  }
  return "";
}

template <typename Item, typename Write>
std::string ListCpp(const std::vector<Item>& items, Write write) {
  // Anything beyond the opening brace means an item was written, so the comma goes before all but
  // the first: {}, {a}, {a, b}.
  std::string list = "{";
  for (const Item& item : items) list += (list.size() > 1 ? ", " : "") + write(item);
  return list + "}";
}

std::string ConditionCpp(const TextCondition& condition) {
  return "TextCondition{" + FieldCpp(condition.field) + ", TextCondition::Test::" + TestCpp(condition.test) + ", " +
         (condition.otherField ? "std::optional<FieldId>(" + FieldCpp(*condition.otherField) + ")" : "std::nullopt") +
         ", std::int64_t{" + std::to_string(condition.number) + "}}";
}

std::string PieceCpp(const TextPiece& piece) {
  // A piece without a value is its literal alone; the value may be dereferenced only after this
  // check.
  if (!piece.value) return "TextPiece{" + Literal(piece.literal) + ", std::nullopt}";
  const TextValue& value = *piece.value;
  return "TextPiece{" + Literal(piece.literal) + ", TextValue{" + FieldCpp(value.field) + ", " + Bool(value.spellName) +
         ", " + Bool(value.sign) + ", " + Bool(value.inSixtyFourths) + ", std::int64_t{" +
         std::to_string(value.multiplier) + "}}}";
}

std::string VariantCpp(const TextVariant& variant) {
  return "TextVariant{" + ListCpp(variant.conditions, ConditionCpp) + ", TextKind::" + KindCpp(variant.kind) + ", " +
         ListCpp(variant.pieces, PieceCpp) + "}";
}

}  // namespace

std::string GameTextCpp(const GameText& text) {
  return "GameText{" + ListCpp(text.variants, VariantCpp) + ", " + ListCpp(text.fields, FieldCpp) + "}";
}

}  // namespace kelvorn::facts_generator
