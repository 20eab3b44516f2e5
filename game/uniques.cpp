#include "game/uniques.h"

#include "game/facts_data.h"
#include "game/powers.h"
#include "game/rows_by_index.h"

namespace kelvorn {

namespace {

constexpr std::string_view powerSeparator = "; ";

// "IPL_STR(10,10); IPL_SETDAM(4,24)".
std::vector<UniquePower> PowersOf(const FactsReader& table, std::size_t row, FactsColumn column) {
  std::vector<UniquePower> powers;
  std::string_view list = table.Text(row, column);
  while (!list.empty()) {
    const std::size_t end = list.find(powerSeparator);
    const std::string_view power = list.substr(0, end);
    list = end == std::string_view::npos ? std::string_view() : list.substr(end + powerSeparator.size());
    const std::size_t open = power.find('('), comma = power.find(','), close = power.find(')');
    if (open == std::string_view::npos || comma < open || close != power.size() - 1 || comma > close) {
      table.Fault(row, column, "\"" + std::string(power) + "\" is not NAME(param1,param2)");
    }
    const std::string_view name = power.substr(0, open);
    powers.push_back({PowerIdNamed(name), name, table.NumberIn(power.substr(open + 1, comma - open - 1), row, column),
                      table.NumberIn(power.substr(comma + 1, close - comma - 1), row, column)});
  }
  return powers;
}

std::vector<Unique> ReadUniques() {
  const FactsReader table(facts::UniquesTsv);
  const FactsColumn index = table.Column("index"), name = table.Column("name"), baseType = table.Column("base_uitype"),
                    baseTypeId = table.Column("base_uitype_id"), minLevel = table.Column("min_level"),
                    powerCount = table.Column("num_powers"), value = table.Column("value"),
                    graphic = table.Column("inv_graphic_override"), powers = table.Column("powers"),
                    games = table.Column("game");
  std::vector<Unique> uniques;
  for (std::size_t row = 0; row < table.Rows(); ++row) {
    Unique unique{table.Number(row, index),        table.GamesOf(row, games),     table.Text(row, name),
                  table.Text(row, baseType),       table.Number(row, baseTypeId), table.Number(row, minLevel),
                  table.Number(row, value),        table.NumberOrNone(row, graphic), PowersOf(table, row, powers)};
    if (unique.powers.size() != static_cast<std::size_t>(table.Number(row, powerCount))) {
      table.Fault(row, powers, "lists another number of powers than num_powers");
    }
    uniques.push_back(std::move(unique));
  }
  return uniques;
}

std::vector<Unique> UniquesOfGame(ItemFormat game) {
  return RowsByIndex(Uniques(), [game](const Unique& unique) {
    return InGame(unique.games, game) ? std::optional<std::int32_t>(unique.index) : std::nullopt;
  }, facts::UniquesTsv.file);
}

}  // namespace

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
