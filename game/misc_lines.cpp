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
  for (std::size_t row = 0; row < std::size(facts::MiscLinesRows); ++row) {
    if (InGame(facts::MiscLinesRows[row].game, game)) {
      lines[facts::MiscLinesRows[row].id].push_back(facts::MiscLinesLineCompiled()[row].Of(game));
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
