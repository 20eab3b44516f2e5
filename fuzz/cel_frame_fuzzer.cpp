// Any bytes as a CEL file, with any frame, width and height, give a picture of that size or a
// GameFileError that says what is wrong with the file, and nothing else: no other exception, no
// read outside the bytes, no endless loop. The first three bytes choose the frame (1..256), the
// width and the height (1..256 each); the rest is the file.

#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_check.h"
#include "pictures/cel_frame.h"
#include "pictures/palette.h"
#include "pictures/picture_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const int frame = 1 + data[0];
  const int width = 1 + data[1];
  const int height = 1 + data[2];
  try {
    kelvorn::IndexedPicture picture = kelvorn::DecodeCelFrame(data + 3, size - 3, frame, width, height);
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    Require(picture.width == width && picture.height == height, "a picture has the size it was asked for");
    Require(picture.indexes.size() == pixels && picture.opaque.size() == pixels, "a picture has every pixel");
    for (std::size_t i = 0; i < pixels; ++i) {
      Require(picture.opaque[i] == 1 || (picture.opaque[i] == 0 && picture.indexes[i] == 0),
              "a pixel is opaque, or transparent with index 0");
    }
    kelvorn::ColourMap map{};
    kelvorn::Tint(picture, map);
    const kelvorn::RgbaPicture colours = kelvorn::Colour(picture, kelvorn::Palette{});
    Require(colours.rgba.size() == 4 * pixels, "a coloured picture has four bytes a pixel");
  } catch (const kelvorn::GameFileError& error) {
    const std::string text = error.what();
    Require(text.rfind("is damaged: ", 0) == 0 || text.rfind("has ", 0) == 0, "a damaged file is said to be so");
  }
  return 0;
}
