#include "game/misc_ids.h"

#include "game/facts_data.h"

namespace kelvorn {

namespace {

std::vector<MiscIdEntry> ReadMiscIds() {
  const FactsReader table(facts::MiscIdsTsv);
  const FactsColumn id = table.Column("id"), enumName = table.Column("enum"), meaning = table.Column("meaning"),
                    games = table.Column("game");
  std::vector<MiscIdEntry> ids;
  for (std::size_t row = 0; row < table.Rows(); ++row) {
    ids.push_back({table.Number(row, id), table.Text(row, enumName), table.Text(row, meaning),
                   table.GamesOf(row, games)});
  }
  return ids;
}

}  // namespace

const std::vector<MiscIdEntry>& MiscIds() {
  static const std::vector<MiscIdEntry> ids = ReadMiscIds();
  return ids;
}

}  // namespace kelvorn
