#pragma once
// The game's small font, the one of its information box (small_font.tsv).

#include <array>
#include <cstdint>

namespace kelvorn {

// The font's pictures: frame 1 and on of CtrlPan\SmalText.CEL, each 13 pixels wide.
inline constexpr int SmallFontFrames = 67;
inline constexpr int SmallFontCellWidth = 13;

// By byte of the game's code page: how far a character moves the pen, whether it draws anything
// (blanks, control bytes and a few others only move the pen), and the font frame it is drawn with
// (0 for those that draw nothing).
struct FontGlyph {
  std::uint8_t width;
  bool drawn;
  std::uint8_t frame;
};
const std::array<FontGlyph, 256>& SmallFontGlyphs();

}  // namespace kelvorn
