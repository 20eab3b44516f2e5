#pragma once
// The game's own drawing of an item's boxes, from the player's game files: the information box and,
// for an identified unique, the unique item box, in the colours of the town palette, one game
// pixel to one pixel. A Hellfire item's files are looked for in hellfire.mpq first.

#include <optional>

#include "game/box_text.h"
#include "items/item_record.h"
#include "pictures/game_pictures.h"
#include "pictures/palette.h"

namespace kelvorn {

struct GameBoxes {
  RgbaPicture infoBox;                   // 288 x 60
  std::optional<RgbaPicture> uniqueBox;  // 271 x 303, when a unique box is asked for
};

// Throws PictureError, whose text starts with the file's name and says what is wrong with it
// ("CtrlPan\SmalText.CEL in /games/DIABDAT.MPQ is damaged: ..."), when a file the boxes are drawn
// from is missing or cannot be read.
GameBoxes DrawGameBoxes(GamePictures& files, ItemFormat game, const InfoBoxText& info, const UniqueBoxText* unique);

// One picture of both boxes: the information box, and the unique item box beside it on the
// right, on black.
RgbaPicture BoxesSideBySide(const GameBoxes& boxes);

}  // namespace kelvorn
