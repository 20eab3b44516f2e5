#pragma once
// What the game's two item boxes print, as plain texts: the information box under the mouse (the
// name and the lines under it) and the unique item box beside the inventory. Texts are bytes in
// the game's code page. The card (cards/) fills them; the game's drawing of the boxes (pictures/)
// paints them.

#include <cstdint>
#include <string>
#include <vector>

namespace kelvorn {

// The game's numbers for its font colours. Its red colours only the store lists.
enum class TextColour : std::uint8_t { White = 0, Blue = 1, Red = 2, Gold = 3 };

struct InfoBoxText {
  std::string name;                       // empty: the lines under it move up into its place
  std::vector<std::string> details;       // the lines under the name the game shows (at most four)
  TextColour colour = TextColour::White;  // of every line of the box
};

struct UniqueBoxText {
  std::string title;                // gold
  std::vector<std::string> powers;  // white, at most six
};

}  // namespace kelvorn
