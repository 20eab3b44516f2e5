#pragma once
// The lines a misc id adds to the game's information box (misc_lines.tsv), such as "Right click
// to use" under a potion.

#include <cstdint>
#include <vector>

#include "game/game_text.h"

namespace kelvorn {

// The lines of the game's misc id, in the box's order, each its own line; none for most ids.
const std::vector<GameText>& MiscLines(std::int32_t miscId, ItemFormat game);

}  // namespace kelvorn
