#include "game/oils.h"

#include "game/facts_data.h"
#include "game/game_codes.h"
#include "game/rows_by_index.h"

namespace kelvorn {

namespace {

std::vector<Oil> ReadOils() {
  const FactsReader table(facts::OilsTsv);
  const FactsColumn index = table.Column("index"), name = table.Column("name"), level = table.Column("level"),
                    value = table.Column("value"), misc = table.Column("misc");
  std::vector<Oil> oils;
  for (std::size_t row = 0; row < table.Rows(); ++row) {
    oils.push_back({table.Number(row, index), table.Text(row, name), table.Number(row, level),
                    table.Number(row, value), MiscIdCode(table.Text(row, misc))});
  }
  return RowsByIndex(oils, [](const Oil& oil) { return std::optional<std::int32_t>(oil.index); },
                     facts::OilsTsv.file);
}

}  // namespace

const std::vector<Oil>& Oils() {
  static const std::vector<Oil> oils = ReadOils();
  return oils;
}

const Oil* OilOf(std::int32_t index) { return RowAt(Oils(), index); }

}  // namespace kelvorn
