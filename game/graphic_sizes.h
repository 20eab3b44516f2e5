#pragma once
// Where the game draws each item graphic from, and how big it is (item_graphic_sizes.tsv).

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/games.h"

namespace kelvorn {

struct GraphicSize {
  std::int32_t graphic;      // Graphic (_iCurs)
  std::int32_t cursorFrame;  // the game's cursor frame: graphic + 12
  std::string_view file;     // the CEL file in the game's archive: objcurs.cel, objcurs2.cel
  std::int32_t fileFrame;    // the frame in that file, counted from 1
  std::int32_t widthPixels;
  std::int32_t heightPixels;
  std::int32_t widthCells;  // in the inventory's 28-pixel cells
  std::int32_t heightCells;
  Games games;
};

// Every graphic, Graphic i at place i: 0..167 in both games, 168..226 in Hellfire only.
const std::vector<GraphicSize>& GraphicSizes();
// The graphic as the game has it, or none where the game has no such graphic.
const GraphicSize* GraphicSizeOf(std::int32_t graphic, ItemFormat game);

}  // namespace kelvorn
