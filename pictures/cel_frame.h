#pragma once
// Decoding one frame of a CEL file, the game's run-length picture format, into 8-bit pixels.
//
// The file starts with 32-bit little-endian words: the frame count N, then the offset of each frame
// (frame k at word k, frames counted from 1) and the offset just past the last one. A frame may
// start with a header of five 16-bit words whose first is 10, the offset of its pixel data; a frame
// whose first word is 0 draws nothing, as the game draws it; one whose first word is anything else
// is pixel data from its first byte. The pixel data is a stream
// of runs: a control byte 0x01..0x7F is followed by that many palette indexes; 0x80..0xFF stands
// for 256 - b transparent pixels. Runs fill rows of the picture's width, bottom row first, and
// never cross the end of a row. Neither the width nor the height is stored: both come from the
// game's table (graphic_place.h).

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kelvorn {

// A picture as palette indexes, rows top-down. A pixel is either opaque with its index, or
// transparent with index 0. There is no transparent colour: an opaque pixel may have index 0.
struct IndexedPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> indexes;  // width * height
  std::vector<std::uint8_t> opaque;   // width * height, 1 for an opaque pixel, 0 for a transparent one
};

// The largest width and height a picture may be given (the game's largest is 56 x 84).
inline constexpr int MaxPictureSide = 1024;

// The frame count of a CEL file (its first word). Throws GameFileError when the file is too short
// to hold one.
std::uint32_t CelFrameCount(const std::uint8_t* data, std::size_t size);

// Frame `frame` (counted from 1) of a CEL file, as a picture of `width` x `height` pixels. The
// frame's first row is the bottom row; rows past the height are left out and rows the frame does
// not reach stay transparent, as the game draws a frame from the bottom of its inventory cells.
// Throws GameFileError, whose text follows the file's name, when the file has fewer frames, when
// the frame lies outside the file, or when its runs do not fit the rows; and
// std::invalid_argument for a width or height outside 1..MaxPictureSide or a frame below 1.
//
// The game draws the frames of its text and box pictures (the font, the control panel, the text
// boxes) with no header at all, from the frame's first byte, and passes over a control byte 0
// there: CelHeader::None decodes them so.
enum class CelHeader { Optional, None };
IndexedPicture DecodeCelFrame(const std::uint8_t* data, std::size_t size, int frame, int width, int height,
                              CelHeader header = CelHeader::Optional);
inline IndexedPicture DecodeCelFrame(const std::vector<std::uint8_t>& file, int frame, int width, int height,
                                     CelHeader header = CelHeader::Optional) {
  return DecodeCelFrame(file.data(), file.size(), frame, width, height, header);
}

}  // namespace kelvorn
