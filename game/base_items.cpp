/*
 * Converts the constant base item rows into BaseItem records and places copies of them into one
 * table for each game. One row can serve both games under different numbers, so each record
 * carries two optional indexes. The full list and the tables are built on first use and then
 * shared by all callers.
 */
#include "game/base_items.h"

#include "game/rows_by_index.h"
#include "game/tables/base_items.h"

namespace kelvorn {

namespace {

using facts::BaseItemsDropRate;

constexpr DropRate DropRateOf(BaseItemsDropRate rate) {
  switch (rate) {
    case BaseItemsDropRate::NEVER: return DropRate::Never;
    case BaseItemsDropRate::REGULAR: return DropRate::Regular;
    case BaseItemsDropRate::DOUBLE: return DropRate::Double;
  }
  return DropRate::Never;
}

std::vector<BaseItem> ReadBaseItems() {
  std::vector<BaseItem> items;
  for (const facts::BaseItemsRow& row : facts::BaseItemsRows) {
    // The inner braces fill the index pair, Diablo's number first and Hellfire's second. The rest
    // goes by position, so a member added to BaseItem needs its value at the same place here.
    items.push_back({{row.idxDiablo, row.idxHellfire},
                     row.game,
                     row.enumName,
                     row.name,
                     row.shortName,
                     row.itype,
                     row.iclass,
                     row.iloc,
                     row.icurs,
                     row.minDam,
                     row.maxDam,
                     row.minAc,
                     row.maxAc,
                     row.durability,
                     row.reqStr,
                     row.reqMag,
                     row.reqDex,
                     row.value,
                     row.maxValue,
                     row.miscId,
                     row.spell,
                     row.flagsHex,
                     row.uniqueBaseType,
                     row.minMonsterLevel,
                     DropRateOf(row.dropRate),
                     row.usable});
  }
  return items;
}

std::vector<BaseItem> BaseItemsOfGame(ItemFormat game) {
  // A row numbered 5 in one game and 7 in the other lands at place 5 and place 7 of the two
  // tables; without a number for this game it is left out.
  return RowsByIndex(BaseItems(), [game](const BaseItem& item) { return item.index.Of(game); });
}

static_assert(EachIndexOnce(facts::BaseItemsRows, [](const facts::BaseItemsRow& row) { return row.idxDiablo; }) &&
                  EachIndexOnce(facts::BaseItemsRows, [](const facts::BaseItemsRow& row) { return row.idxHellfire; }),
              "base_items.tsv numbers each game's base items 0, 1, 2, ... once each");

}  // namespace

const std::vector<BaseItem>& BaseItems() {
  static const std::vector<BaseItem> items = ReadBaseItems();
  return items;
}

const std::vector<BaseItem>& BaseItems(ItemFormat game) {
  static const PerGame<std::vector<BaseItem>> items{BaseItemsOfGame(ItemFormat::Itm), BaseItemsOfGame(ItemFormat::Hif)};
  return items.Of(game);
}

// The pointer leads into the game's static table, so callers may keep it but do not own it.
const BaseItem* BaseItemOf(std::int32_t index, ItemFormat game) { return RowAt(BaseItems(game), index); }

}  // namespace kelvorn
