#pragma once
// From palette indexes to colours: the game's palette file (256 entries of red, green, blue) and its
// colour map for the red tint of unusable items (256 indexes, PlrGFX\Infra.TRN).

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "pictures/cel_frame.h"

namespace kelvorn {

inline constexpr std::size_t PaletteFileSize = 768;
inline constexpr std::size_t ColourMapFileSize = 256;

struct Palette {
  std::array<std::uint8_t, PaletteFileSize> rgb{};  // entry i at 3 * i: red, green, blue, 0..255
};
using ColourMap = std::array<std::uint8_t, ColourMapFileSize>;

// The first 768 bytes of a palette file and the first 256 of a colour map file, as the engine reads
// them. Throw GameFileError ("has 767 bytes, fewer than a palette's 768") for a shorter file.
Palette ReadPalette(const std::vector<std::uint8_t>& file);
ColourMap ReadColourMap(const std::vector<std::uint8_t>& file);

// The picture as the game draws an item that cannot be used: every opaque pixel's index i replaced
// by map[i]. Transparent pixels stay as they are.
void Tint(IndexedPicture& picture, const ColourMap& map);

// A picture in colours: 4 bytes a pixel (red, green, blue, alpha), rows top-down. Opaque pixels
// take their palette entry with alpha 255; transparent ones are 0, 0, 0, 0.
struct RgbaPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // 4 * width * height
};
RgbaPicture Colour(const IndexedPicture& picture, const Palette& palette);

// The picture `scale` times as wide and as high, each pixel a square of its colour, as a screen
// of the game's size shows it enlarged, with no smoothing.
RgbaPicture Enlarged(const RgbaPicture& picture, int scale);

}  // namespace kelvorn
