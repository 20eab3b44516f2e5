#include "game/powers.h"

#include <algorithm>
#include <array>

#include "game/tables/item_powers.h"

namespace kelvorn {

namespace {

// Power ids are signed bytes (the table's schema holds them to that range).
constexpr std::int32_t lowestPowerId = -128;
constexpr std::size_t powerIdCount = 256;

using PowerTexts = std::array<GameText, powerIdCount>;

std::vector<Power> ReadPowers() {
  std::vector<Power> powers;
  for (const facts::ItemPowersRow& row : facts::ItemPowersRows) {
    powers.push_back({row.id, row.enumName, row.recordFields, row.text});
  }
  return powers;
}

// The texts as the build compiled them, with the catch-all for the ids without a text of their own.
PowerTexts TextsOf(ItemFormat game) {
  PowerTexts texts;
  texts.fill(CompileGameText(CatchAllPowerText, game));
  for (std::size_t row = 0; row < std::size(facts::ItemPowersRows); ++row) {
    texts[static_cast<std::size_t>(facts::ItemPowersRows[row].id - lowestPowerId)] =
        facts::ItemPowersTextCompiled()[row].Of(game);
  }
  return texts;
}

}  // namespace

const std::vector<Power>& Powers() {
  static const std::vector<Power> powers = ReadPowers();
  return powers;
}

const GameText& PowerText(std::int32_t id, ItemFormat game) {
  static const PerGame<PowerTexts> texts{TextsOf(ItemFormat::Itm), TextsOf(ItemFormat::Hif)};
  return texts.Of(game).at(static_cast<std::size_t>(id - lowestPowerId));
}

std::string PowerTitle(std::int32_t id, ItemFormat game) {
  const std::vector<TextVariant>& variants = PowerText(id, game).variants;
  // The variant that prints the most numbers says most of what the power does ("Resist Fire : +N%",
  // not its capped "75% MAX"); of equals, the first, as the game tries them in order.
  const auto numbersOf = [](const TextVariant& variant) {
    return std::count_if(variant.pieces.begin(), variant.pieces.end(),
                         [](const TextPiece& piece) { return piece.value.has_value(); });
  };
  const TextVariant* chosen = nullptr;
  for (const TextVariant& variant : variants) {
    if (variant.kind == TextKind::Printed && (chosen == nullptr || numbersOf(variant) > numbersOf(*chosen)))
      chosen = &variant;
  }
  if (chosen == nullptr) return variants.empty() || variants.back().kind == TextKind::NoLine ? "(no line)" : "(blank)";
  std::string title;
  for (const TextPiece& piece : chosen->pieces) {
    if (!piece.value) {
      title += piece.literal;
    } else if (piece.value->spellName) {
      title += "spell";
    } else {
      title += piece.value->sign ? "+N" : "N";
    }
  }
  return title;
}

}  // namespace kelvorn
