#include "pictures/text_colours.h"

namespace kelvorn {

namespace {

constexpr std::uint8_t GreyRampStart = 240;
// The blue and gold ramps hold two shades fewer than the grey one: the two brightest greys both
// become the ramp's brightest.
constexpr std::uint8_t BlueRampBrightest = 191;
constexpr std::uint8_t GoldRampBrightest = 207;
constexpr std::uint8_t RampsFirstUnshared = 254;

}  // namespace

std::uint8_t InTextColour(std::uint8_t index, TextColour colour) {
  if (index < GreyRampStart) return index;
  switch (colour) {
    case TextColour::White: return index;
    case TextColour::Blue:
      return index >= RampsFirstUnshared ? BlueRampBrightest : static_cast<std::uint8_t>(index - 62);
    case TextColour::Red: return static_cast<std::uint8_t>(index - 16);
    case TextColour::Gold: break;
  }
  // Gold, and as the game does, any other number.
  return index >= RampsFirstUnshared ? GoldRampBrightest : static_cast<std::uint8_t>(index - 46);
}

}  // namespace kelvorn
