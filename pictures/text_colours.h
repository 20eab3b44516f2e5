#pragma once
// How the game colours its font: the glyphs are drawn in the palette's grey ramp (indexes 240 to
// 255), and a colour other than white moves each of those indexes to the same place of another
// ramp of the palette's fixed upper half. Indexes below the grey ramp keep their colour.

#include <cstdint>

#include "game/box_text.h"

namespace kelvorn {

std::uint8_t InTextColour(std::uint8_t index, TextColour colour);

}  // namespace kelvorn
