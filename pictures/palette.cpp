/*
 * Turns raw palette and colour map files into fixed-size tables, and indexed pictures into RGBA
 * pixels through them. Tint rewrites indexes, so it has to run before Colour, whose result no
 * longer holds any. Enlarged works on the coloured pixels alone.
 */
#include "pictures/palette.h"

#include <algorithm>
#include <string>

#include "pictures/picture_error.h"

namespace kelvorn {

namespace {

// Has to run before copy_n, which checks no bounds and would read past the end of a short file.
void NeedBytes(const std::vector<std::uint8_t>& file, std::size_t size, const char* what) {
  if (file.size() < size) {
    throw GameFileError("has " + std::to_string(file.size()) + " bytes, fewer than " + what + "'s " +
                        std::to_string(size));
  }
}

}  // namespace

Palette ReadPalette(const std::vector<std::uint8_t>& file) {
  NeedBytes(file, PaletteFileSize, "a palette");
  Palette palette;
  std::copy_n(file.begin(), PaletteFileSize, palette.rgb.begin());
  return palette;
}

ColourMap ReadColourMap(const std::vector<std::uint8_t>& file) {
  NeedBytes(file, ColourMapFileSize, "a colour map");
  ColourMap map;
  std::copy_n(file.begin(), ColourMapFileSize, map.begin());
  return map;
}

// Looks each index up once: with map[5] = 9 and map[9] = 2, a 5 becomes 9, not 2.
void Tint(IndexedPicture& picture, const ColourMap& map) {
  for (std::size_t i = 0; i < picture.indexes.size(); ++i) {
    if (picture.opaque[i]) picture.indexes[i] = map[picture.indexes[i]];
  }
}

RgbaPicture Colour(const IndexedPicture& picture, const Palette& palette) {
  RgbaPicture colours;
  colours.width = picture.width;
  colours.height = picture.height;
  // The zero fill is what leaves the skipped pixels transparent.
  colours.rgba.assign(picture.indexes.size() * 4, 0);
  for (std::size_t i = 0; i < picture.indexes.size(); ++i) {
    if (!picture.opaque[i]) continue;
    // Index 255 gives entry 765, so its blue is byte 767, the table's last.
    const std::size_t entry = static_cast<std::size_t>(picture.indexes[i]) * 3;
    colours.rgba[i * 4] = palette.rgb[entry];
    colours.rgba[i * 4 + 1] = palette.rgb[entry + 1];
    colours.rgba[i * 4 + 2] = palette.rgb[entry + 2];
    colours.rgba[i * 4 + 3] = 255;
  }
  return colours;
}

RgbaPicture Enlarged(const RgbaPicture& picture, int scale) {
  RgbaPicture large;
  large.width = picture.width * scale;
  large.height = picture.height * scale;
  large.rgba.reserve(4 * static_cast<std::size_t>(large.width) * static_cast<std::size_t>(large.height));
  for (int y = 0; y < large.height; ++y) {
    // Integer division repeats source rows: at scale 3, y = 0..2 read row 0 and y = 3 starts row
    // 1.
    const auto row = picture.rgba.begin() + 4 * (y / scale) * picture.width;
    for (int x = 0; x < large.width; ++x) {
      const auto pixel = row + 4 * (x / scale);
      large.rgba.insert(large.rgba.end(), pixel, pixel + 4);
    }
  }
  return large;
}

}  // namespace kelvorn
