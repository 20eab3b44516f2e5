#include "game/base_items.h"

#include "game/facts_data.h"
#include "game/rows_by_index.h"

namespace kelvorn {

namespace {

DropRate DropRateOf(const FactsReader& table, std::size_t row, FactsColumn column) {
  const std::string_view cell = table.Text(row, column);
  if (cell == "NEVER") return DropRate::Never;
  if (cell == "REGULAR") return DropRate::Regular;
  if (cell == "DOUBLE") return DropRate::Double;
  table.Fault(row, column, "\"" + std::string(cell) + "\" is no drop rate");
}

std::vector<BaseItem> ReadBaseItems() {
  const FactsReader table(facts::BaseItemsTsv);
  const FactsColumn diabloIndex = table.Column("idx_diablo"), hellfireIndex = table.Column("idx_hellfire"),
                    games = table.Column("game"), enumName = table.Column("enum"), name = table.Column("name"),
                    shortName = table.Column("short_name"), itemType = table.Column("itype"),
                    itemClass = table.Column("iclass"), equipLocation = table.Column("iloc"),
                    graphic = table.Column("icurs"), minDamage = table.Column("min_dam"),
                    maxDamage = table.Column("max_dam"), minArmor = table.Column("min_ac"),
                    maxArmor = table.Column("max_ac"), durability = table.Column("durability"),
                    strRequired = table.Column("req_str"), magRequired = table.Column("req_mag"),
                    dexRequired = table.Column("req_dex"), value = table.Column("value"),
                    maxValue = table.Column("max_value"), miscId = table.Column("misc_id"),
                    spell = table.Column("spell"), flags = table.Column("flags_hex"),
                    uniqueBaseType = table.Column("unique_base_type"),
                    minMonsterLevel = table.Column("min_monster_level"), dropRate = table.Column("drop_rate"),
                    usable = table.Column("usable");
  std::vector<BaseItem> items;
  for (std::size_t row = 0; row < table.Rows(); ++row) {
    items.push_back({{table.NumberOrNone(row, diabloIndex), table.NumberOrNone(row, hellfireIndex)},
                     table.GamesOf(row, games),
                     table.Text(row, enumName),
                     table.Text(row, name),
                     table.Text(row, shortName),
                     table.Number(row, itemType),
                     table.Number(row, itemClass),
                     table.Number(row, equipLocation),
                     table.Number(row, graphic),
                     table.Number(row, minDamage),
                     table.Number(row, maxDamage),
                     table.Number(row, minArmor),
                     table.Number(row, maxArmor),
                     table.Number(row, durability),
                     table.Number(row, strRequired),
                     table.Number(row, magRequired),
                     table.Number(row, dexRequired),
                     table.Number(row, value),
                     table.Number(row, maxValue),
                     table.Number(row, miscId),
                     table.Number(row, spell),
                     table.HexNumber(row, flags),
                     table.Text(row, uniqueBaseType),
                     table.Number(row, minMonsterLevel),
                     DropRateOf(table, row, dropRate),
                     table.Either(row, usable, "TRUE", "FALSE")});
  }
  return items;
}

std::vector<BaseItem> BaseItemsOfGame(ItemFormat game) {
  return RowsByIndex(BaseItems(), [game](const BaseItem& item) { return item.index.Of(game); },
                     facts::BaseItemsTsv.file);
}

}  // namespace

const std::vector<BaseItem>& BaseItems() {
  static const std::vector<BaseItem> items = ReadBaseItems();
  return items;
}

const std::vector<BaseItem>& BaseItems(ItemFormat game) {
  static const PerGame<std::vector<BaseItem>> items{BaseItemsOfGame(ItemFormat::Itm),
                                                    BaseItemsOfGame(ItemFormat::Hif)};
  return items.Of(game);
}

const BaseItem* BaseItemOf(std::int32_t index, ItemFormat game) { return RowAt(BaseItems(game), index); }

}  // namespace kelvorn
