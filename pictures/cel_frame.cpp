/*
 * Turns one frame of a CEL file into a picture that starts out wholly transparent. The frame
 * number is checked against the file's count, the frame table gives the frame's byte range, and
 * the run loop fills the picture from that range alone. Bad file contents end in GameFileError and
 * bad arguments in std::invalid_argument, so a caller never gets a half-decoded picture.
 */
#include "pictures/cel_frame.h"

#include <stdexcept>
#include <string>

#include "pictures/picture_error.h"

namespace kelvorn {

namespace {

// The offset of the pixel data that a frame header holds in its first word.
constexpr std::uint32_t FrameHeaderSize = 10;

// Built byte by byte, so the offset needs no alignment and the host's byte order does not matter.
// Each byte is widened first, as shifting a promoted int by 24 could reach its sign bit.
std::uint32_t Word32(const std::uint8_t* at) {
  return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
         static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

std::uint32_t Word16(const std::uint8_t* at) {
  return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8;
}

GameFileError Damaged(int frame, const std::string& what) {
  return GameFileError("is damaged: frame " + std::to_string(frame) + " " + what);
}

}  // namespace

std::uint32_t CelFrameCount(const std::uint8_t* data, std::size_t size) {
  if (size < 4) throw GameFileError("is damaged: it is too short to hold a frame count");
  return Word32(data);
}

IndexedPicture DecodeCelFrame(const std::uint8_t* data, std::size_t size, int frame, int width, int height,
                              CelHeader header) {
  if (width < 1 || width > MaxPictureSide || height < 1 || height > MaxPictureSide) {
    throw std::invalid_argument("a picture is 1 to " + std::to_string(MaxPictureSide) + " pixels wide and high");
  }
  if (frame < 1) throw std::invalid_argument("CEL frames are counted from 1");

  const std::uint32_t frames = CelFrameCount(data, size);
  if (static_cast<std::uint32_t>(frame) > frames) {
    throw GameFileError("has " + std::to_string(frames) + " frames, fewer than the " + std::to_string(frame) +
                        " the picture needs");
  }
  // Frame k runs from word k to word k + 1 of the frame table.
  const std::size_t tableEnd = (static_cast<std::size_t>(frame) + 2) * 4;
  // Both words must be readable: frame 1 uses words 1 and 2, so the file needs at least 12 bytes.
  if (tableEnd > size) throw GameFileError("is damaged: its frame table runs past the end of the file");
  const std::uint32_t start = Word32(data + static_cast<std::size_t>(frame) * 4);
  const std::uint32_t end = Word32(data + static_cast<std::size_t>(frame) * 4 + 4);
  // The run loop relies on start <= end <= size for its reads. Equal offsets pass and give a
  // wholly transparent picture.
  if (start > end || end > size) throw Damaged(frame, "lies outside the file");

  IndexedPicture picture;
  picture.width = width;
  picture.height = height;
  const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  picture.indexes.assign(pixels, 0);
  picture.opaque.assign(pixels, 0);

  std::size_t at = start;
  if (header == CelHeader::Optional && end - start >= 2) {
    const std::uint32_t firstWord = Word16(data + start);
    // The game draws nothing of a frame whose header starts with 0.
    if (firstWord == 0) return picture;
    if (firstWord == FrameHeaderSize) {
      if (end - start < FrameHeaderSize) throw Damaged(frame, "is shorter than its header");
      at += FrameHeaderSize;
    }
  }

  // x is the column within the row being filled; row counts from the bottom.
  int x = 0;
  int row = 0;
  // Bytes left after the top row are ignored.
  while (at < end && row < height) {
    const std::uint8_t control = data[at++];
    if (control == 0) {
      if (header == CelHeader::None) continue;
      throw Damaged(frame, "holds an empty run");
    }
    const bool transparent = control >= 0x80;
    // 0xFE, for example, is 256 - 254 = 2 transparent pixels.
    const int count = transparent ? 256 - control : control;
    if (count > width - x) throw Damaged(frame, "has a run that goes past the end of a row");
    if (!transparent) {
      // Compared with the bytes left, before any is copied.
      if (static_cast<std::size_t>(count) > end - at) throw Damaged(frame, "ends inside a run");
      // Rows are stored top-down but arrive bottom first: with height 28, row 0 lands in stored
      // row 27.
      const std::size_t first =
          static_cast<std::size_t>(height - 1 - row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
      for (int i = 0; i < count; ++i) {
        picture.indexes[first + static_cast<std::size_t>(i)] = data[at + static_cast<std::size_t>(i)];
        picture.opaque[first + static_cast<std::size_t>(i)] = 1;
      }
      at += static_cast<std::size_t>(count);
    }
    x += count;
    // x is below width again before the next run, so width - x is at least 1.
    if (x == width) {
      x = 0;
      ++row;
    }
  }
  return picture;
}

}  // namespace kelvorn
