/*
 * Maps a record format to its game's name; None gives "Diablo".
 */
#include "game/games.h"

namespace kelvorn {

std::string_view GameName(ItemFormat game) { return game == ItemFormat::Hif ? "Hellfire" : "Diablo"; }

}  // namespace kelvorn
