// Decoding CEL frames: bottom-up rows, opaque and transparent runs, the frame header rule, the
// frame's width from the table, and damaged files as a table of cases.

#include "pictures/cel_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "pictures/picture_error.h"
#include "support/cel_encoder.h"

namespace {

using kelvorn::DecodeCelFrame;
using kelvorn::IndexedPicture;
using Bytes = std::vector<std::uint8_t>;

// The decoded picture as test pixels, rows top-down, TransparentPixel where nothing is drawn.
TestPixels PixelsOf(const IndexedPicture& picture) {
  TestPixels pixels;
  for (std::size_t i = 0; i < picture.indexes.size(); ++i) {
    pixels.push_back(picture.opaque[i] ? picture.indexes[i] : TransparentPixel);
    if (!picture.opaque[i]) {
      EXPECT_EQ(picture.indexes[i], 0) << "transparent pixel " << i;
    }
  }
  return pixels;
}

std::string ErrorOf(const Bytes& file, int frame, int width, int height) {
  try {
    DecodeCelFrame(file, frame, width, height);
  } catch (const kelvorn::GameFileError& error) {
    return error.what();
  }
  return "(no error)";
}

constexpr int T = TransparentPixel;

TEST(CelFrame, FirstRowIsTheBottomRow) {
  // Written by hand, not by the test encoder: one frame of three rows, two pixels wide, without a
  // frame header. Bottom row: 5, 6; middle: two transparent; top: 9, then one transparent.
  const Bytes file = {1, 0, 0, 0, 12, 0, 0, 0, 19, 0, 0, 0, 0x02, 5, 6, 0xFE, 0x01, 9, 0xFF};
  EXPECT_EQ(PixelsOf(DecodeCelFrame(file, 1, 2, 3)), (TestPixels{9, T, T, T, 5, 6}));
}

TEST(CelFrame, FrameHeaderOfTenIsSkippedOfZeroDrawsNothingAndAnythingElseIsPixelData) {
  // With a header (first word 10) the pixel data starts at byte 10 of the frame.
  const Bytes withHeader = {1, 0,    0,    0,    12,   0,    0,    0,    25,   0,    0, 0,   10,
                            0, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0x01, 7, 0xFF};
  EXPECT_EQ(PixelsOf(DecodeCelFrame(withHeader, 1, 2, 1)), (TestPixels{7, T}));
  // A first word of 2 is no header: its bytes are runs, here a run of the two opaque pixels 0x00
  // and 0x03.
  const Bytes withoutHeader = {1, 0, 0, 0, 12, 0, 0, 0, 15, 0, 0, 0, 0x02, 0x00, 0x03};
  EXPECT_EQ(PixelsOf(DecodeCelFrame(withoutHeader, 1, 2, 1)), (TestPixels{0, 3}));
  // A first word of 0 draws nothing, whatever follows.
  const Bytes emptyHeader = {1, 0, 0, 0, 12, 0, 0, 0, 17, 0, 0, 0, 0x00, 0x00, 0x02, 0x05, 0x06};
  EXPECT_EQ(PixelsOf(DecodeCelFrame(emptyHeader, 1, 2, 2)), (TestPixels{T, T, T, T}));
}

TEST(CelFrame, KnownPixelsComeBackAtEveryWidthOfTheGame) {
  for (const auto& [width, height] : {std::pair{28, 28}, {28, 56}, {28, 84}, {56, 56}, {56, 84}, {33, 29}}) {
    for (const bool header : {true, false}) {
      const TestPixels pixels = TestPicture(width, height, width + height);
      const Bytes file = EncodeCel({EncodeCelFrame(TestPicture(28, 28, 1), 28), EncodeCelFrame(pixels, width, header)});
      EXPECT_EQ(PixelsOf(DecodeCelFrame(file, 2, width, height)), pixels) << width << "x" << height << " " << header;
    }
  }
}

TEST(CelFrame, LongRunsOfBothKinds) {
  // Rows wider than a run can be: opaque runs of 127 and transparent runs of 128 (control 0x80).
  const int width = 300;
  TestPixels pixels;
  for (int x = 0; x < width; ++x) pixels.push_back(x < 140 ? x % 256 : TransparentPixel);
  for (int x = 0; x < width; ++x) pixels.push_back(x < 200 ? TransparentPixel : 255);
  const Bytes frame = EncodeCelFrame(pixels, width);
  EXPECT_NE(std::find(frame.begin(), frame.end(), 0x80), frame.end());
  EXPECT_EQ(PixelsOf(DecodeCelFrame(EncodeCel({frame}), 1, width, 2)), pixels);
}

TEST(CelFrame, TheTableSizeCutsOrPadsTheRowsFromTheBottom) {
  const TestPixels rows = {1, 2, 3, 4, 5, 6};  // three rows of two, top-down
  const Bytes file = EncodeCel({EncodeCelFrame(rows, 2)});
  // Two rows high: the bottom two rows; the top one is past the height.
  EXPECT_EQ(PixelsOf(DecodeCelFrame(file, 1, 2, 2)), (TestPixels{3, 4, 5, 6}));
  // Four rows high: the frame reaches up to the third row; the fourth stays transparent.
  EXPECT_EQ(PixelsOf(DecodeCelFrame(file, 1, 2, 4)), (TestPixels{T, T, 1, 2, 3, 4, 5, 6}));
  // A frame that ends in the middle of a row leaves the rest of it transparent.
  const Bytes partial = {1, 0, 0, 0, 12, 0, 0, 0, 17, 0, 0, 0, 0x02, 8, 9, 0x01, 7};
  EXPECT_EQ(PixelsOf(DecodeCelFrame(partial, 1, 2, 2)), (TestPixels{7, T, 8, 9}));
}

TEST(CelFrame, DamagedFilesAreNamedNotDrawn) {
  const Bytes good = EncodeCel({EncodeCelFrame({1, 2, 3, 4}, 2), EncodeCelFrame({5, 6, 7, 8}, 2)});
  auto with = [&](std::size_t at, std::uint8_t value) {
    Bytes bytes = good;
    bytes[at] = value;
    return bytes;
  };
  // The frame table is 4 words; frame 1 runs from 16 to 32 (its runs from 26), frame 2 from 32 to
  // 48, and the end offset is word 3 (byte 12).
  const struct {
    const char* what;
    Bytes file;
    int frame;
    int width;
    std::string error;
  } cases[] = {
      {"empty", {}, 1, 2, "is damaged: it is too short to hold a frame count"},
      {"three bytes", {2, 0, 0}, 1, 2, "is damaged: it is too short to hold a frame count"},
      {"fewer frames", good, 3, 2, "has 2 frames, fewer than the 3 the picture needs"},
      {"no frames", {0, 0, 0, 0}, 1, 2, "has 0 frames, fewer than the 1 the picture needs"},
      {"table cut", Bytes(good.begin(), good.begin() + 10), 2, 2,
       "is damaged: its frame table runs past the end of the file"},
      {"end past the file", with(12, 200), 2, 2, "is damaged: frame 2 lies outside the file"},
      {"start after end", with(4, 40), 1, 2, "is damaged: frame 1 lies outside the file"},
      {"offset far away", with(7, 0x80), 1, 2, "is damaged: frame 1 lies outside the file"},
      {"file cut", Bytes(good.begin(), good.end() - 1), 2, 2, "is damaged: frame 2 lies outside the file"},
      {"run past a row", good, 1, 1, "is damaged: frame 1 has a run that goes past the end of a row"},
      {"transparent run past a row", with(16 + 10, 0xFD), 1, 2,
       "is damaged: frame 1 has a run that goes past the end of a row"},
      {"empty run", with(16 + 10, 0x00), 1, 2, "is damaged: frame 1 holds an empty run"},
      {"run past the frame", with(16 + 10, 0x04), 1, 4, "is damaged: frame 1 ends inside a run"},
      {"header longer than the frame",
       {1, 0, 0, 0, 12, 0, 0, 0, 16, 0, 0, 0, 10, 0, 0, 0},
       1,
       2,
       "is damaged: frame 1 is shorter than its header"},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.file, c.frame, c.width, 2), c.error) << c.what;
}

TEST(CelFrame, SizesOutsideThePicturesAreRefusedAsProgrammingErrors) {
  const Bytes file = EncodeCel({EncodeCelFrame({1, 2, 3, 4}, 2)});
  EXPECT_THROW(DecodeCelFrame(file, 1, 0, 2), std::invalid_argument);
  EXPECT_THROW(DecodeCelFrame(file, 1, 2, -1), std::invalid_argument);
  EXPECT_THROW(DecodeCelFrame(file, 1, kelvorn::MaxPictureSide + 1, 2), std::invalid_argument);
  EXPECT_THROW(DecodeCelFrame(file, 0, 2, 2), std::invalid_argument);
}

}  // namespace
