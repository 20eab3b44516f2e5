/*
 * Parses the notation of a game text into the variants one game can print. CompileGameText splits
 * the notation into variants, strips each one's bracketed conditions and drops those meant for the
 * other game; ConditionOf reads the tests, KindOf spots the special lines and PiecesOf cuts the
 * rest into literals and values. The whole notation is handed down to each parser so that an error
 * can quote it in full.
 */
#include "game/game_text.h"

#include <stdexcept>

namespace kelvorn {

namespace {

constexpr std::string_view variantSeparator = " | ";
constexpr std::string_view conditionSeparator = ", ";

[[noreturn]] void Unreadable(std::string_view notation, std::string_view why) {
  throw std::logic_error("game text \"" + std::string(notation) + "\": " + std::string(why));
}

// Gives at least one part: a text without the separator comes back whole, and an empty text as one
// empty part.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> parts;
  for (std::size_t from = 0;;) {
    const std::size_t at = text.find(separator, from);
    parts.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) return parts;
    from = at + separator.size();
  }
}

FieldId FieldNamed(std::string_view name, std::string_view notation) {
  for (const RecordField& field : RecordFields()) {
    if (field.name == name) return field.id;
  }
  Unreadable(notation, "no field is called " + std::string(name));
}

std::int64_t NumberOf(std::string_view text, std::string_view notation) {
  const std::string digits(text);
  std::size_t used = 0;
  std::int64_t number = 0;
  try {
    // Base 0 lets the prefix choose the base: "0x40" is 64, but a leading zero means octal, so
    // "010" is 8.
    number = std::stoll(digits, &used, 0);
  } catch (const std::exception&) {
    Unreadable(notation, "no number in " + digits);
  }
  // stoll stops quietly at the first character it cannot use, so without this "12x" would pass as
  // 12.
  if (used != digits.size()) Unreadable(notation, "no number in " + digits);
  return number;
}

// Tells a number from a field name on the right of a test; only the first character counts.
bool StartsNumber(std::string_view text) {
  return !text.empty() && (text[0] == '-' || (text[0] >= '0' && text[0] <= '9'));
}

TextCondition ConditionOf(std::string_view text, std::string_view notation) {
  struct Operator {
    std::string_view symbol;
    TextCondition::Test test;
  };
  // Longer symbols first, so that "<=" is not read as "<".
  constexpr Operator operators[] = {
      {" & ", TextCondition::Test::AnyBit}, {"<=", TextCondition::Test::LessOrEqual}, {"<", TextCondition::Test::Less},
      {">", TextCondition::Test::Greater},  {"=", TextCondition::Test::Equal},
  };
  // The first symbol in table order that occurs anywhere wins, not the leftmost. "F<=0" splits at
  // "<=" into F and 0; were "<" tried first, the right side would be "=0" and be taken for a field
  // name.
  for (const Operator& op : operators) {
    const std::size_t at = text.find(op.symbol);
    if (at == std::string_view::npos) continue;
    TextCondition condition{FieldNamed(text.substr(0, at), notation), op.test, std::nullopt, 0};
    const std::string_view right = text.substr(at + op.symbol.size());
    if (StartsNumber(right)) {
      condition.number = NumberOf(right, notation);
    } else {
      condition.otherField = FieldNamed(right, notation);
    }
    return condition;
  }
  Unreadable(notation, "no test in [" + std::string(text) + "]");
}

// Peels the text from the outside in until only the field name is left: "+F>>6" loses its plus,
// then its ">>6", and F is looked up. The sign has to go first, since the multiplier and minus
// checks look at the start of what remains.
TextValue ValueOf(std::string_view text, std::string_view notation) {
  constexpr std::string_view spellName = "SpellName(";
  if (text.substr(0, spellName.size()) == spellName && text.back() == ')') {
    TextValue value{FieldNamed(text.substr(spellName.size(), text.size() - spellName.size() - 1), notation)};
    value.spellName = true;
    return value;
  }
  bool sign = false;
  if (!text.empty() && text[0] == '+') {
    sign = true;
    text.remove_prefix(1);
  }
  std::int64_t multiplier = 1;
  // The star is looked for before a lone minus, so "-10*F" gives the multiplier -10 and the field
  // F, while "-F" falls to the branch below and gives -1.
  if (const std::size_t times = text.find('*'); times != std::string_view::npos) {
    multiplier = NumberOf(text.substr(0, times), notation);
    text.remove_prefix(times + 1);
  } else if (!text.empty() && text[0] == '-') {
    multiplier = -1;
    text.remove_prefix(1);
  }
  constexpr std::string_view sixtyFourths = ">>6";
  bool inSixtyFourths = false;
  if (text.size() > sixtyFourths.size() && text.substr(text.size() - sixtyFourths.size()) == sixtyFourths) {
    inSixtyFourths = true;
    text.remove_suffix(sixtyFourths.size());
  }
  TextValue value{FieldNamed(text, notation)};
  value.sign = sign;
  value.inSixtyFourths = inSixtyFourths;
  value.multiplier = multiplier;
  return value;
}

// Cuts the text at its braces: "Level {F}!" becomes the literal "Level ", the value F and the
// literal "!". An empty text gives no pieces.
std::vector<TextPiece> PiecesOf(std::string_view text, std::string_view notation) {
  std::vector<TextPiece> pieces;
  while (!text.empty()) {
    const std::size_t open = text.find('{');
    // Also taken when no brace is left, as npos is not 0 either; the rest is then one last
    // literal.
    if (open != 0) {
      pieces.push_back({std::string(text.substr(0, open)), std::nullopt});
      if (open == std::string_view::npos) break;
      text.remove_prefix(open);
    }
    const std::size_t close = text.find('}');
    if (close == std::string_view::npos) Unreadable(notation, "a \"{\" is not closed");
    pieces.push_back({std::string(), ValueOf(text.substr(1, close - 1), notation)});
    text.remove_prefix(close + 1);
  }
  return pieces;
}

// Expects the body with its conditions already removed, and matches it whole: a marker with other
// text around it is printed as it stands.
TextKind KindOf(std::string_view body) {
  if (body == "(blank)") return TextKind::Blank;
  if (body == "(previous text)") return TextKind::PreviousText;
  if (body == "(no line)") return TextKind::NoLine;
  return TextKind::Printed;
}

}  // namespace

GameText CompileGameText(std::string_view notation, ItemFormat game) {
  GameText compiled;
  for (std::string_view variant : Split(notation, variantSeparator)) {
    TextVariant result;
    bool forThisGame = true;
    if (!variant.empty() && variant[0] == '[') {
      // The closing bracket counts only with a blank after it, and both are removed below, so the
      // printed text does not begin with that blank.
      const std::size_t close = variant.find("] ");
      if (close == std::string_view::npos) Unreadable(notation, "a \"[\" is not closed");
      for (std::string_view condition : Split(variant.substr(1, close - 1), conditionSeparator)) {
        if (condition == "Diablo" || condition == "Hellfire") {
          // Holds when both sides agree: "Hellfire" with Itm compares false with true and drops
          // the variant. The tag itself is not stored as a condition.
          forThisGame = forThisGame && (condition == "Diablo") == (game == ItemFormat::Itm);
        } else {
          result.conditions.push_back(ConditionOf(condition, notation));
        }
      }
      variant.remove_prefix(close + 2);
    }
    // Conditions are parsed before this point, so a bad one throws for either game; a bad body
    // throws only for a game that keeps the variant.
    if (!forThisGame) continue;
    result.kind = KindOf(variant);
    if (result.kind == TextKind::Printed) result.pieces = PiecesOf(variant, notation);
    // Only kept variants add their fields, so the list may differ between the two games for one
    // notation.
    for (const TextCondition& condition : result.conditions) {
      AddFieldOnce(compiled.fields, condition.field);
      if (condition.otherField) AddFieldOnce(compiled.fields, *condition.otherField);
    }
    for (const TextPiece& piece : result.pieces) {
      if (piece.value) AddFieldOnce(compiled.fields, piece.value->field);
    }
    compiled.variants.push_back(std::move(result));
  }
  return compiled;
}

}  // namespace kelvorn
