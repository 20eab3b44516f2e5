#pragma once
// The pictures the game paints its two item boxes with, decoded from its files:
// - the ground of the information box: the part of the control panel (CtrlPan\Panel8.CEL) under
//   the box, 288 x 60 pixels from x 177, y 398 of the game's 640 x 480 screen;
// - its small font (CtrlPan\SmalText.CEL), a frame for each glyph, 13 pixels wide;
// - the frame of the unique item box (Data\TextBox2.CEL), 271 x 303 pixels from x 24, y 25.
// None of these frames has a header (cel_frame.h).

#include <array>
#include <cstdint>
#include <vector>

#include "game/game_font.h"
#include "game/small_font.h"
#include "pictures/cel_frame.h"

namespace kelvorn {

inline constexpr int InfoBoxHeight = 60;
inline constexpr int UniqueBoxFrameWidth = 271;
inline constexpr int UniqueBoxFrameHeight = 303;
// The font's frames hold no height; the game's are 11 to 13 rows high. Each is decoded into a cell
// this high, its bottom row at the cell's bottom, so that a taller one loses nothing.
inline constexpr int SmallFontCellHeight = 32;

struct SmallFontPictures {
  std::array<IndexedPicture, SmallFontFrames + 1> frames;  // frames[0] draws nothing
};

// Each throws GameFileError, whose text follows the file's name, for a file that does not hold
// what the game draws from it.
IndexedPicture InfoBoxGround(const std::vector<std::uint8_t>& panel);
SmallFontPictures DecodeSmallFont(const std::vector<std::uint8_t>& font);
IndexedPicture UniqueBoxFrame(const std::vector<std::uint8_t>& textBox);

}  // namespace kelvorn
