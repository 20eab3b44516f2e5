#pragma once
// The game files of a made-up game for tests: every file the pictures need, as a game archive holds
// them, with known pixels, so that a picture can be checked pixel by pixel wherever it is shown or
// written. Include only where StormLib.h's Windows-style names may be seen (see test_archive.h).

#include <cstdint>
#include <map>
#include <vector>

#include "pictures/graphic_place.h"
#include "support/cel_encoder.h"
#include "support/test_archive.h"

namespace kelvorn {

using Bytes = std::vector<std::uint8_t>;

constexpr int GraphicCount = 227;
constexpr char Objcurs[] = "Data\\Inv\\Objcurs.CEL";
constexpr char Objcurs2[] = "Data\\Inv\\Objcurs2.CEL";
constexpr char TownPal[] = "Levels\\TownData\\Town.pal";
constexpr char InfraTrn[] = "PlrGFX\\Infra.TRN";

// The pixels of a Graphic's picture in the test archives: each archive's CEL files draw every
// picture with a seed of their own, so that a picture tells which archive it came from.
inline TestPixels PicturePixels(int graphic, int seed) {
  const GraphicPlace place = *GraphicPlaceOf(graphic);
  return TestPicture(place.width, place.height, graphic + 1000 * seed);
}

// A CEL file as the game's: frames 1..11 (Objcurs.CEL's mouse cursors) of their own, then every
// Graphic of the file at its frame, encoded at the width of the table. `frames` cuts it short.
inline Bytes CelFileOf(CelFile file, int seed, std::size_t frames = 0) {
  std::map<int, Bytes> byFrame;
  for (int graphic = 0; graphic < GraphicCount; ++graphic) {
    const GraphicPlace place = *GraphicPlaceOf(graphic);
    if (place.file == file) byFrame[place.frameInFile] = EncodeCelFrame(PicturePixels(graphic, seed), place.width);
  }
  std::vector<Bytes> all;
  for (int frame = 1; frame <= byFrame.rbegin()->first; ++frame) {
    const auto found = byFrame.find(frame);
    all.push_back(found != byFrame.end() ? found->second : EncodeCelFrame(TestPicture(33, 29, frame), 33));
  }
  if (frames > 0) all.resize(frames);
  return EncodeCel(all);
}

inline Bytes PaletteFile(int seed) {
  Bytes palette;
  for (int i = 0; i < 256; ++i) {
    for (const int component : {i, (i * 3 + seed) % 256, 255 - i})
      palette.push_back(static_cast<std::uint8_t>(component));
  }
  return palette;
}

inline Bytes ColourMapFile() {
  Bytes map;
  for (int i = 0; i < 256; ++i) map.push_back(static_cast<std::uint8_t>((i + 128) % 256));
  return map;
}

// What the picture must be: each opaque pixel its palette entry (through the colour map when
// tinted) with alpha 255, each transparent pixel 0, 0, 0, 0; rows top-down.
inline Bytes ExpectedRgba(const TestPixels& pixels, const Bytes& palette, bool tinted) {
  const Bytes map = ColourMapFile();
  Bytes rgba;
  for (const int pixel : pixels) {
    if (pixel == TransparentPixel) {
      rgba.insert(rgba.end(), {0, 0, 0, 0});
      continue;
    }
    const std::size_t index = tinted ? map[static_cast<std::size_t>(pixel)] : static_cast<std::size_t>(pixel);
    rgba.insert(rgba.end(), {palette[index * 3], palette[index * 3 + 1], palette[index * 3 + 2], 255});
  }
  return rgba;
}

// The picture of a Graphic in an archive of FullGame(seed).
inline Bytes ExpectedPicture(int graphic, int seed, bool tinted) {
  return ExpectedRgba(PicturePixels(graphic, seed), PaletteFile(seed), tinted);
}

// Every file the pictures need, as one archive holds them.
inline std::vector<TestArchiveFile> FullGame(int seed) {
  return {{Objcurs, CelFileOf(CelFile::Objcurs, seed)},
          {Objcurs2, CelFileOf(CelFile::Objcurs2, seed)},
          {TownPal, PaletteFile(seed)},
          {InfraTrn, ColourMapFile()}};
}

}  // namespace kelvorn
