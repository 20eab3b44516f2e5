#include "game/misc_lines.h"

#include <map>

#include "game/games.h"
#include "game/tables/misc_lines.h"

namespace kelvorn {

namespace {

using LinesById = std::map<std::int32_t, std::vector<GameText>>;

// One row per line: the rows of a misc id are its lines in order.
LinesById ReadMiscLines(ItemFormat game) {
  LinesById lines;
  for (const facts::MiscLinesRow& row : facts::MiscLinesRows) {
    if (InGame(row.game, game)) lines[row.id].push_back(CompileGameText(row.line, game));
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
