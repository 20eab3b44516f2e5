#pragma once
// A tiny CEL writer for tests: known pixels in, the game's run-length format out (see
// pictures/cel_frame.h), so that a decoded picture can be checked pixel by pixel.

#include <cstddef>
#include <cstdint>
#include <vector>

// Pixels of a test picture, rows top-down: a palette index 0..255, or TransparentPixel.
inline constexpr int TransparentPixel = -1;
using TestPixels = std::vector<int>;

// One frame: the rows from the bottom up, each as runs of at most 127 opaque or 128 transparent
// pixels that end with the row; with the 10-byte frame header first unless `header` is false.
inline std::vector<std::uint8_t> EncodeCelFrame(const TestPixels& pixels, int width, bool header = true) {
  std::vector<std::uint8_t> frame;
  if (header) frame = {10, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const int height = static_cast<int>(pixels.size()) / width;
  for (int row = height - 1; row >= 0; --row) {
    const int* line = pixels.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width);
    for (int x = 0; x < width;) {
      const bool transparent = line[x] == TransparentPixel;
      int count = 0;
      while (x + count < width && (line[x + count] == TransparentPixel) == transparent &&
             count < (transparent ? 128 : 127)) {
        ++count;
      }
      if (transparent) {
        frame.push_back(static_cast<std::uint8_t>(256 - count));
      } else {
        frame.push_back(static_cast<std::uint8_t>(count));
        for (int i = 0; i < count; ++i) frame.push_back(static_cast<std::uint8_t>(line[x + i]));
      }
      x += count;
    }
  }
  return frame;
}

inline void AppendWord32(std::vector<std::uint8_t>& bytes, std::size_t word) {
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(word >> shift));
}

// A CEL file of these frames: the frame count, each frame's offset, the end offset, the frames.
inline std::vector<std::uint8_t> EncodeCel(const std::vector<std::vector<std::uint8_t>>& frames) {
  std::vector<std::uint8_t> file;
  AppendWord32(file, frames.size());
  std::size_t offset = 4 * (frames.size() + 2);
  for (const auto& frame : frames) {
    AppendWord32(file, offset);
    offset += frame.size();
  }
  AppendWord32(file, offset);
  for (const auto& frame : frames) file.insert(file.end(), frame.begin(), frame.end());
  return file;
}

// A picture of w x h with every kind of run, different for each seed: transparent pixels along
// the top row, the right column and a diagonal pattern, opaque ones (index 0 among them) elsewhere.
inline TestPixels TestPicture(int width, int height, int seed) {
  TestPixels pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool clear = y == 0 || x == width - 1 || (y + x + seed) % 7 == 0;
      pixels.push_back(clear ? TransparentPixel : (x * 31 + y * 7 + seed) % 256);
    }
  }
  return pixels;
}
