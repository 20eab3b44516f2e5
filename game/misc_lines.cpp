#include "game/misc_lines.h"

#include <map>

#include "game/facts_data.h"
#include "game/games.h"

namespace kelvorn {

namespace {

using LinesById = std::map<std::int32_t, std::vector<GameText>>;

// One row per line: the rows of a misc id are its lines in order.
LinesById ReadMiscLines(ItemFormat game) {
  const FactsReader table(facts::MiscLinesTsv);
  const FactsColumn id = table.Column("id"), line = table.Column("line"), games = table.Column("game");
  LinesById lines;
  for (std::size_t row = 0; row < table.Rows(); ++row) {
    if (InGame(table.GamesOf(row, games), game)) {
      lines[table.Number(row, id)].push_back(CompileGameText(table.Text(row, line), game));
    }
  }
  return lines;
}

}  // namespace

const std::vector<GameText>& MiscLines(std::int32_t miscId, ItemFormat game) {
  static const PerGame<LinesById> lines{ReadMiscLines(ItemFormat::Itm), ReadMiscLines(ItemFormat::Hif)};
  static const std::vector<GameText> none;
  const LinesById& ofGame = lines.Of(game);
  const auto found = ofGame.find(miscId);
  return found == ofGame.end() ? none : found->second;
}

}  // namespace kelvorn
