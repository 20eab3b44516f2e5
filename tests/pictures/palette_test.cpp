// From indexes to colours: the palette, the red tint through the colour map, and their files.

#include "pictures/palette.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pictures/picture_error.h"

namespace {

using namespace kelvorn;
using Bytes = std::vector<std::uint8_t>;

// A two-pixel picture: index 0 opaque (there is no transparent colour), index 200 transparent.
IndexedPicture TwoPixels() { return {2, 1, {0, 200}, {1, 0}}; }

// The values wrap at 256: with step 7, byte 37 is 259 and is stored as 3.
Bytes CountingBytes(std::size_t size, int step) {
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * static_cast<std::size_t>(step));
  return bytes;
}

// Takes a plain function pointer, so only lambdas without captures fit. What was read is dropped;
// only a GameFileError is turned into text.
std::string ErrorOf(void (*read)(const Bytes&), const Bytes& file) {
  try {
    read(file);
  } catch (const GameFileError& error) {
    return error.what();
  }
  return "(no error)";
}

TEST(Palette, OpaquePixelsTakeTheirEntryAndTransparentOnesAreClear) {
  Bytes file = CountingBytes(PaletteFileSize, 1);
  file[0] = 11;
  file[1] = 22;
  file[2] = 33;
  const RgbaPicture picture = Colour(TwoPixels(), ReadPalette(file));
  EXPECT_EQ(picture.width, 2);
  EXPECT_EQ(picture.height, 1);
  // Index 200 has a colour in this file, 88 89 90 from byte 600 on, yet its pixel is all zero,
  // alpha included. Index 0 is drawn, as only the opaque flags decide.
  EXPECT_EQ(picture.rgba, (Bytes{11, 22, 33, 255, 0, 0, 0, 0}));
}

TEST(Palette, EveryEntryIsRedGreenBlueInFileOrder) {
  // Step 7 gives the three bytes of an entry different values, so swapped colours show: entry 100
  // starts at byte 300 and is 52, 59, 66.
  const Bytes file = CountingBytes(PaletteFileSize, 7);
  const Palette palette = ReadPalette(file);
  for (int index = 0; index < 256; ++index) {
    IndexedPicture pixel{1, 1, {static_cast<std::uint8_t>(index)}, {1}};
    const auto entry = static_cast<std::size_t>(index) * 3;
    EXPECT_EQ(Colour(pixel, palette).rgba, (Bytes{file[entry], file[entry + 1], file[entry + 2], 255})) << index;
  }
}

TEST(Tint, MapsOpaqueIndexesAndLeavesTransparentOnes) {
  ColourMap map{};
  // The map turns the indexes round, so 0 becomes 255. The transparent 200 would become 55 if it
  // were mapped too.
  for (int i = 0; i < 256; ++i) map[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(255 - i);
  IndexedPicture picture = TwoPixels();
  Tint(picture, map);
  EXPECT_EQ(picture.indexes, (Bytes{255, 200}));
  EXPECT_EQ(picture.opaque, (Bytes{1, 0}));
}

TEST(PaletteFiles, ShortFilesAreNamedAndLongerOnesReadAsTheEngineReadsThem) {
  // These wrappers drop the results, which gives both readers the one signature ErrorOf takes.
  auto palette = [](const Bytes& file) { ReadPalette(file); };
  auto colourMap = [](const Bytes& file) { ReadColourMap(file); };
  EXPECT_EQ(ErrorOf(palette, Bytes(767)), "has 767 bytes, fewer than a palette's 768");
  EXPECT_EQ(ErrorOf(palette, Bytes()), "has 0 bytes, fewer than a palette's 768");
  EXPECT_EQ(ErrorOf(colourMap, Bytes(255)), "has 255 bytes, fewer than a colour map's 256");
  // The engine reads the first 768 and 256 bytes and no more.
  EXPECT_EQ(ErrorOf(palette, Bytes(769)), "(no error)");
  // The bytes count to 255 and start again at 0, so entry 255 holds 255 only if the map begins at
  // the file's first byte.
  const ColourMap map = ReadColourMap(CountingBytes(300, 1));
  EXPECT_EQ(map[255], 255);
}

}  // namespace
