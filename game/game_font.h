#pragma once
// How the game fits a line of its small font into its two text boxes: every line is centred, and
// what lies past the box's edge is not drawn.

#include <cstddef>
#include <string_view>

namespace kelvorn {

// The information box under the mouse: the name and at most four lines under it.
constexpr int InfoBoxWidth = 288;
constexpr std::size_t InfoBoxLines = 4;
// The unique item box beside the inventory.
constexpr int UniqueBoxWidth = 257;

struct TextFit {
  int width = 0;                // in the game's pixels, spacing included, as the game centres it
  std::size_t drawnLength = 0;  // the leading bytes the game draws
  bool cut = false;             // a character that would show lies past the box's edge
};

TextFit FitInfoBox(std::string_view text);
TextFit FitUniqueBox(std::string_view text);

}  // namespace kelvorn
