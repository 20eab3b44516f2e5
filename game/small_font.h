#pragma once
// The game's small font, the one of its information box (small_font.tsv).

#include <array>
#include <cstdint>

namespace kelvorn {

// By byte of the game's code page: how far a character moves the pen, and whether it draws
// anything (blanks, control bytes and a few others only move the pen).
struct FontGlyph {
  std::uint8_t width;
  bool drawn;
};
const std::array<FontGlyph, 256>& SmallFontGlyphs();

}  // namespace kelvorn
