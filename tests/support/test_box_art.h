#pragma once
// The files the game draws its item boxes from, made up for tests with known pixels: the control
// panel (CtrlPan\Panel8.CEL), the small font (CtrlPan\SmalText.CEL, each glyph a pattern of its
// own, mostly in the grey ramp that the text colours change) and the unique item box's frame
// (Data\TextBox2.CEL, opaque inside too, so that the stipple over it shows). None of their frames
// has a header, as in the game's.

#include <cstdint>
#include <vector>

#include "support/cel_encoder.h"
#include "support/test_archive.h"

namespace box_art {

using Bytes = std::vector<std::uint8_t>;

constexpr char PanelPath[] = "CtrlPan\\Panel8.CEL";
constexpr char FontPath[] = "CtrlPan\\SmalText.CEL";
constexpr char UniqueFramePath[] = "Data\\TextBox2.CEL";

constexpr int PanelWidth = 640, PanelHeight = 144;
constexpr int GlyphWidth = 13, GlyphHeight = 11, FontFrames = 67;
constexpr int FrameWidth = 271, FrameHeight = 303;

inline TestPixels PanelPixels() {
  TestPixels pixels;
  for (int y = 0; y < PanelHeight; ++y) {
    for (int x = 0; x < PanelWidth; ++x) pixels.push_back((x * 5 + y * 11) % 256);
  }
  return pixels;
}

// A glyph's bottom-left pixel is outside the grey ramp, which no text colour changes.
inline TestPixels GlyphPixels(int frame) {
  TestPixels pixels;
  for (int y = 0; y < GlyphHeight; ++y) {
    for (int x = 0; x < GlyphWidth; ++x) {
      if (x == 0 && y == GlyphHeight - 1) {
        pixels.push_back(frame);
      } else {
        pixels.push_back((x + 2 * y + frame) % 4 == 0 ? TransparentPixel : 240 + (x + y + frame) % 16);
      }
    }
  }
  return pixels;
}

// A border three pixels wide and an inside of other colours, a few of them transparent.
inline TestPixels UniqueFramePixels() {
  TestPixels pixels;
  for (int y = 0; y < FrameHeight; ++y) {
    for (int x = 0; x < FrameWidth; ++x) {
      const bool border = x < 3 || y < 3 || x >= FrameWidth - 3 || y >= FrameHeight - 3;
      if (border) {
        pixels.push_back(1 + (x * 3 + y * 7) % 120);
      } else {
        pixels.push_back((x + y) % 13 == 0 ? TransparentPixel : 128 + (x * y) % 100);
      }
    }
  }
  return pixels;
}

inline Bytes PanelFile() { return EncodeCel({EncodeCelFrame(PanelPixels(), PanelWidth, false)}); }
inline Bytes FontFile() {
  std::vector<Bytes> frames;
  for (int frame = 1; frame <= FontFrames; ++frame)
    frames.push_back(EncodeCelFrame(GlyphPixels(frame), GlyphWidth, false));
  return EncodeCel(frames);
}
inline Bytes UniqueFrameFile() { return EncodeCel({EncodeCelFrame(UniqueFramePixels(), FrameWidth, false)}); }

inline std::vector<TestArchiveFile> BoxArtFiles() {
  return {{PanelPath, PanelFile()}, {FontPath, FontFile()}, {UniqueFramePath, UniqueFrameFile()}};
}

}  // namespace box_art
