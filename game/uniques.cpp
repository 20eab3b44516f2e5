/*
 * Builds the table of unique items in memory from the rows compiled in from uniques.tsv, once as a
 * whole and once per game. The whole table is read first, the games' tables are picked from it by
 * index, and a lookup by number is then an access by place. That works only if each game's indices
 * run from 0 without gaps, which is checked at compile time.
 */
#include "game/uniques.h"

#include "game/rows_by_index.h"
#include "game/tables/uniques.h"

namespace kelvorn {

namespace {

std::vector<Unique> ReadUniques() {
  std::vector<Unique> uniques;
  for (const facts::UniquesRow& row : facts::UniquesRows) {
    std::vector<UniquePower> powers;
    for (const facts::FactsCall& power : row.powers) {
      powers.push_back({power.code, power.name, power.param1, power.param2});
    }
    uniques.push_back({row.index, row.game, row.name, row.baseUitype, row.baseUitypeId, row.minLevel, row.value,
                       row.invGraphicOverride, std::move(powers)});
  }
  return uniques;
}

// A row that belongs to both games goes into both tables; giving no index leaves a row out.
std::vector<Unique> UniquesOfGame(ItemFormat game) {
  return RowsByIndex(Uniques(), [game](const Unique& unique) {
    return InGame(unique.games, game) ? std::optional<std::int32_t>(unique.index) : std::nullopt;
  });
}

template <ItemFormat game>
constexpr bool NumberedInOrder() {
  return EachIndexOnce(facts::UniquesRows, [](const facts::UniquesRow& row) {
    return InGame(row.game, game) ? std::optional<std::int32_t>(row.index) : std::nullopt;
  });
}
static_assert(NumberedInOrder<ItemFormat::Itm>() && NumberedInOrder<ItemFormat::Hif>(),
              "uniques.tsv numbers each game's uniques 0, 1, 2, ... once each");

constexpr bool PowersCounted() {
  for (const facts::UniquesRow& row : facts::UniquesRows) {
    if (row.powers.size() != static_cast<std::size_t>(row.numPowers)) return false;
  }
  return true;
}
static_assert(PowersCounted(), "uniques.tsv lists as many powers as num_powers says");

}  // namespace

// Built on the first call and kept until the program ends, so references and pointers into it stay
// valid.
const std::vector<Unique>& Uniques() {
  static const std::vector<Unique> uniques = ReadUniques();
  return uniques;
}

const std::vector<Unique>& Uniques(ItemFormat game) {
  static const PerGame<std::vector<Unique>> uniques{UniquesOfGame(ItemFormat::Itm), UniquesOfGame(ItemFormat::Hif)};
  return uniques.Of(game);
}

const Unique* UniqueOf(std::int32_t number, ItemFormat game) { return RowAt(Uniques(game), number); }

}  // namespace kelvorn
