/*
 * Converts the constant affix rows into Affix records, then places copies of them into four
 * tables, one for each kind and game, where an affix's index is its place. Lookups by index rest
 * on that numbering, which a static_assert checks at build time. The tables are function-local
 * statics, filled on first use and constant afterwards.
 */
#include "game/affixes.h"

#include "game/rows_by_index.h"
#include "game/tables/affixes.h"

namespace kelvorn {

namespace {

using facts::AffixesAlignment;

constexpr AffixAlignment AlignmentOf(AffixesAlignment alignment) {
  switch (alignment) {
    case AffixesAlignment::any: return AffixAlignment::Any;
    case AffixesAlignment::good: return AffixAlignment::Good;
    case AffixesAlignment::evil: return AffixAlignment::Evil;
  }
  return AffixAlignment::Any;
}

std::vector<Affix> ReadAffixes() {
  std::vector<Affix> affixes;
  for (const facts::AffixesRow& row : facts::AffixesRows) {
    // Fields are filled by position, so this list must follow the member order of Affix.
    // Neighbours of one type, such as param1 and param2, could be swapped without a compile error.
    affixes.push_back({row.kind == facts::AffixesKind::prefix ? AffixKind::Prefix : AffixKind::Suffix, row.index,
                       row.game, row.name, row.powerId, row.power, row.param1, row.param2, row.minLevel,
                       row.itemTypesHex, AlignmentOf(row.alignment), row.doubleChance, row.useful, row.minGold,
                       row.maxGold, row.multiplier});
  }
  return affixes;
}

std::vector<Affix> AffixesOfGame(AffixKind kind, ItemFormat game) {
  return RowsByIndex(Affixes(), [kind, game](const Affix& affix) {
    // An empty optional keeps a row out of this table; a row that belongs to both games goes into
    // each game's table under the same index.
    return affix.kind == kind && InGame(affix.games, game) ? std::optional<std::int32_t>(affix.index) : std::nullopt;
  });
}

// Each game's prefixes and suffixes are numbered 0, 1, 2, ...
template <facts::AffixesKind kind, ItemFormat game>
constexpr bool NumberedInOrder() {
  return EachIndexOnce(facts::AffixesRows, [](const facts::AffixesRow& row) {
    return row.kind == kind && InGame(row.game, game) ? std::optional<std::int32_t>(row.index) : std::nullopt;
  });
}
static_assert(NumberedInOrder<facts::AffixesKind::prefix, ItemFormat::Itm>() &&
                  NumberedInOrder<facts::AffixesKind::suffix, ItemFormat::Itm>() &&
                  NumberedInOrder<facts::AffixesKind::prefix, ItemFormat::Hif>() &&
                  NumberedInOrder<facts::AffixesKind::suffix, ItemFormat::Hif>(),
              "affixes.tsv numbers each game's prefixes and suffixes 0, 1, 2, ... once each");

}  // namespace

const std::vector<Affix>& Affixes() {
  static const std::vector<Affix> affixes = ReadAffixes();
  return affixes;
}

const std::vector<Affix>& Affixes(AffixKind kind, ItemFormat game) {
  // These tables hold copies, so a pointer into them never equals one into the full Affixes()
  // list. Itm comes first and Hif second, here and for the suffixes.
  static const PerGame<std::vector<Affix>> prefixes{AffixesOfGame(AffixKind::Prefix, ItemFormat::Itm),
                                                    AffixesOfGame(AffixKind::Prefix, ItemFormat::Hif)};
  static const PerGame<std::vector<Affix>> suffixes{AffixesOfGame(AffixKind::Suffix, ItemFormat::Itm),
                                                    AffixesOfGame(AffixKind::Suffix, ItemFormat::Hif)};
  return (kind == AffixKind::Prefix ? prefixes : suffixes).Of(game);
}

const Affix* AffixOf(AffixKind kind, std::int32_t index, ItemFormat game) { return RowAt(Affixes(kind, game), index); }

}  // namespace kelvorn
