#pragma once
// Where the picture of each Graphic value (the item's _iCurs) lies in the game's files: which of
// the two CEL files, which frame of it, and the picture's size, which the CEL file does not store.

#include <cstdint>
#include <optional>

namespace kelvorn {

// The two CEL files of item pictures: Objcurs.CEL (Graphic 0..167, both games) and Objcurs2.CEL
// (Graphic 168..226, Hellfire only).
enum class CelFile : std::uint8_t { Objcurs, Objcurs2 };

// The file's path inside the archives as the engine spells it: "Data\Inv\Objcurs.CEL".
const char* CelFilePath(CelFile file);

struct GraphicPlace {
  CelFile file;
  int frameInFile;  // counted from 1, as in the CEL file's frame table
  int width;        // pixels; the game's InvItemWidth
  int height;       // pixels; the game's InvItemHeight
};

// The place of a Graphic value's picture: its row of the game's table of item graphics
// (game/graphic_sizes.h), or none for a value beyond the table (negative, or 227 and up).
std::optional<GraphicPlace> GraphicPlaceOf(std::int32_t graphic);

}  // namespace kelvorn
