#pragma once
// card --png: the game's own drawing of an item's boxes, from the player's game files, as a PNG.

#include <string>

#include "programs/kelvorn-item/game_files_option.h"
#include "programs/kelvorn-item/item_file.h"

namespace kelvorn::cli {

// The information box of the item, and its unique item box beside it where the game
// shows one, each game pixel a square `scale` pixels wide. An exit status, after reporting what
// was missing or wrong.
int WriteGameCardPicture(ItemFile& item, const std::string& out, int scale, const GameFilesOption& gameFiles);

}  // namespace kelvorn::cli
