// The game's two item boxes against a renderer of this test's own, written from the facts alone:
// the glyph positions of the facts' worked examples, then every pixel of boxes drawn from made-up
// game files (each glyph a pattern of its own) for lines of every length and count, each font
// frame, each text colour, a line too wide for the box, and the unique box's stipple, divider and
// centring.

#include "pictures/game_box_drawing.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "pictures/game_box_art.h"
#include "pictures/text_colours.h"
#include "support/test_box_art.h"

namespace {

using namespace kelvorn;

// ---- The facts, from this test's own copies of their tables ----

std::vector<std::vector<std::string>> FactsTable(const std::string& name) {
  std::ifstream file(std::string(KELVORN_TEST_FACTS_DIR) + "/" + name);
  std::vector<std::vector<std::string>> rows;
  std::string line;
  std::getline(file, line);  // the header
  while (std::getline(file, line)) {
    std::vector<std::string> cells;
    std::stringstream cellsOf(line);
    std::string cell;
    while (std::getline(cellsOf, cell, '\t')) cells.push_back(cell);
    rows.push_back(cells);
  }
  EXPECT_FALSE(rows.empty()) << name;
  return rows;
}

struct FontFacts {
  int frame[256];
  int kern[256];
};

const FontFacts& Font() {
  static const FontFacts font = [] {
    FontFacts facts{};
    for (const auto& row : FactsTable("small_font_bytes.tsv")) {
      const int byte = std::stoi(row[0]);
      facts.frame[byte] = std::stoi(row[5]);
      facts.kern[byte] = std::stoi(row[6]);
    }
    return facts;
  }();
  return font;
}

// Glyph bottom rows on the screen: for the information box by (lines in the box, line); for the
// unique box's powers by (powers, power).
std::map<std::pair<int, int>, int> LineBottoms(const std::string& box) {
  std::map<std::pair<int, int>, int> bottoms;
  for (const auto& row : FactsTable("line_positions.tsv")) {
    if (row[0] == box) bottoms[{std::stoi(row[1]), std::stoi(row[2])}] = std::stoi(row[3]);
  }
  return bottoms;
}

int Remapped(int index, TextColour colour) {
  static const auto remap = FactsTable("text_colour_remap.tsv");
  if (index < 240) return index;
  return std::stoi(remap[static_cast<std::size_t>(index - 240 + 1)][2 + static_cast<int>(colour)]);
}

// ---- The renderer of this test ----

struct Placed {
  unsigned char byte;
  int x;
  int frame;
};

struct Measured {
  int width = 0;
  int start = 0;
  std::vector<Placed> glyphs;
};

// The info box: advance kern + 2, centred in 288 from x 177, drawn while the sum stays under 288.
// The unique box: advance kern + 1, centred in 257 from x 32, drawn while it is at most 257.
Measured Measure(const std::string& text, bool infoBox) {
  const int left = infoBox ? 177 : 32, field = infoBox ? 288 : 257, spacing = infoBox ? 2 : 1;
  Measured line;
  for (const unsigned char byte : text) line.width += Font().kern[byte] + spacing;
  const int offset = line.width < field ? (field - line.width) >> 1 : 0;
  line.start = left + offset;
  int pen = line.start, sum = offset;
  for (const unsigned char byte : text) {
    sum += Font().kern[byte] + spacing;
    const bool inside = infoBox ? sum < field : sum <= field;
    if (Font().frame[byte] != 0 && inside) line.glyphs.push_back({byte, pen, Font().frame[byte]});
    pen += Font().kern[byte] + spacing;
  }
  return line;
}

// The game's screen, as indexes.
struct Screen {
  std::vector<int> pixels = std::vector<int>(640 * 480, 0);
  int& At(int x, int y) { return pixels[static_cast<std::size_t>(y * 640 + x)]; }

  void Sprite(const TestPixels& sprite, int width, int left, int bottom, TextColour colour, bool remap) {
    const int height = static_cast<int>(sprite.size()) / width;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const int index = sprite[static_cast<std::size_t>(y * width + x)];
        const int column = left + x, row = bottom - (height - 1 - y);
        if (index == TransparentPixel || column < 0 || column >= 640 || row < 0 || row >= 480) continue;
        At(column, row) = remap ? Remapped(index, colour) : index;
      }
    }
  }
  void Text(const std::string& text, bool infoBox, int bottom, TextColour colour) {
    for (const Placed& glyph : Measure(text, infoBox).glyphs) {
      Sprite(box_art::GlyphPixels(glyph.frame), box_art::GlyphWidth, glyph.x, bottom, colour, true);
    }
  }
  std::vector<std::uint8_t> Cut(int left, int top, int width, int height) {
    std::vector<std::uint8_t> cut;
    for (int y = top; y < top + height; ++y) {
      for (int x = left; x < left + width; ++x) cut.push_back(static_cast<std::uint8_t>(At(x, y)));
    }
    return cut;
  }
};

std::vector<std::uint8_t> ExpectedInfoBox(const InfoBoxText& text) {
  Screen screen;
  // The panel's frame is 144 rows with its bottom on the screen's last: its row 62 is screen row 398.
  screen.Sprite(box_art::PanelPixels(), box_art::PanelWidth, 0, 479, TextColour::White, false);
  std::vector<std::string> lines;
  if (!text.name.empty()) lines.push_back(text.name);
  for (std::size_t i = 0; i < text.details.size() && i < 4; ++i) lines.push_back(text.details[i]);
  const auto bottoms = LineBottoms("info box");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    screen.Text(lines[i], true, bottoms.at({static_cast<int>(lines.size()), static_cast<int>(i) + 1}), text.colour);
  }
  return screen.Cut(177, 398, 288, 60);
}

std::vector<std::uint8_t> ExpectedUniqueBox(const UniqueBoxText& text) {
  Screen screen;
  screen.Sprite(box_art::UniqueFramePixels(), box_art::FrameWidth, 24, 327, TextColour::White, false);
  for (int y = 28; y <= 324; ++y) {
    for (int x = 27; x <= 291; ++x) {
      if ((x + y) % 2 == 1) screen.At(x, y) = 0;
    }
  }
  screen.Text(text.title, false, 68, TextColour::Gold);
  for (int row = 0; row < 3; ++row) {
    for (int x = 26; x <= 291; ++x) screen.At(x, 98 + row) = screen.At(x, 25 + row);
  }
  const auto bottoms = LineBottoms("unique box power");
  const int powers = static_cast<int>(text.powers.size());
  for (int i = 0; i < powers; ++i) {
    screen.Text(text.powers[static_cast<std::size_t>(i)], false, bottoms.at({powers, i + 1}), TextColour::White);
  }
  return screen.Cut(24, 25, 271, 303);
}

const SmallFontPictures& TestFont() {
  static const SmallFontPictures font = DecodeSmallFont(box_art::FontFile());
  return font;
}

// The rows of a picture where it differs from what was expected, for a readable failure.
std::string Differences(const IndexedPicture& picture, const std::vector<std::uint8_t>& expected) {
  std::string rows;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const auto i = static_cast<std::size_t>(y * picture.width + x);
      if (picture.indexes[i] != expected[i]) {
        rows += "row " + std::to_string(y) + " from x " + std::to_string(x) + "; ";
        break;
      }
    }
  }
  return rows;
}

// ---- The tests ----

TEST(GameBoxDrawing, TheFactsWorkedExamplesPlaceEveryGlyph) {
  for (const auto& row : FactsTable("worked_examples.tsv")) {
    const bool infoBox = row[1] == "info";
    const Measured line = Measure(row[3], infoBox);
    std::string glyphs;
    for (const Placed& glyph : line.glyphs) {
      glyphs += (glyphs.empty() ? "" : " ") + std::string(1, static_cast<char>(glyph.byte)) + "@" +
                std::to_string(glyph.x) + ":" + std::to_string(glyph.frame);
    }
    EXPECT_EQ(line.width, std::stoi(row[4])) << row[0] << ": " << row[3];
    EXPECT_EQ(line.start, std::stoi(row[5])) << row[0] << ": " << row[3];
    EXPECT_EQ(glyphs, row[7]) << row[0] << ": " << row[3];
  }
}

TEST(GameBoxDrawing, InfoBoxesArePaintedPixelForPixel) {
  const IndexedPicture ground = InfoBoxGround(box_art::PanelFile());
  const std::vector<InfoBoxText> boxes = {
      {"Short Sword", {"damage: 2-6  Dur: 20/20", "Required: 18 Str"}, TextColour::White},
      {"1 gold piece", {}, TextColour::White},
      {"Godly Full Plate Mail of the Whale", {}, TextColour::Blue},
      {"Staff of Fire Bolt",
       {"damage: 2-4  Dur: 25/25", "Charges: 40/40", "chance to hit : +20%", "+5 to strength"},
       TextColour::Blue},
      {"Ring", {"Not Identified"}, TextColour::Gold},
      {"Cap", {"armor: 1  Dur: 15/15", "Required: 0 Str", "one more"}, TextColour::Gold},
      // Without a name the lines move up; a fifth line under the name is never shown.
      {"", {"damage: 1-3", "indestructible"}, TextColour::White},
      {"Long", {"1", "2", "3", "4", "the fifth"}, TextColour::White},
      // The game's text ends at its first zero byte.
      {std::string("Shown\0hidden", 12), {}, TextColour::White},
      {"", {}, TextColour::White},
  };
  for (const InfoBoxText& text : boxes) {
    const IndexedPicture box = DrawInfoBox(text, ground, TestFont());
    ASSERT_EQ(box.width, 288);
    ASSERT_EQ(box.height, 60);
    InfoBoxText asTheGameReads = text;
    asTheGameReads.name = text.name.c_str();
    EXPECT_EQ(box.indexes, ExpectedInfoBox(asTheGameReads))
        << text.name << ": " << Differences(box, ExpectedInfoBox(asTheGameReads));
  }
}

// Every byte but the zero that ends a text, the upper half's look-alike letters and the blanks
// among them, each before a letter that shows where the pen went on.
TEST(GameBoxDrawing, EveryByteIsDrawnWithItsFrameWhereTheFactsPutIt) {
  const IndexedPicture ground = InfoBoxGround(box_art::PanelFile());
  for (int byte = 1; byte < 256; ++byte) {
    const InfoBoxText text{std::string(3, static_cast<char>(byte)) + "A", {}, TextColour::Gold};
    const IndexedPicture box = DrawInfoBox(text, ground, TestFont());
    EXPECT_EQ(box.indexes, ExpectedInfoBox(text)) << "byte " << byte << ": " << Differences(box, ExpectedInfoBox(text));
  }
}

TEST(GameBoxDrawing, EachColourMovesOnlyTheGreyRamp) {
  for (const TextColour colour : {TextColour::White, TextColour::Blue, TextColour::Red, TextColour::Gold}) {
    for (int index = 0; index < 256; ++index) {
      EXPECT_EQ(InTextColour(static_cast<std::uint8_t>(index), colour), Remapped(index, colour))
          << "index " << index << " colour " << static_cast<int>(colour);
    }
  }
}

TEST(GameBoxDrawing, UniqueBoxesArePaintedPixelForPixel) {
  const IndexedPicture frame = UniqueBoxFrame(box_art::UniqueFrameFile());
  const std::vector<UniqueBoxText> boxes = {
      {"The Butcher's Cleaver", {"+10 to strength", "unusual item damage", "altered durability"}},
      {"Griswold's Edge",
       {"Fire hit damage: 1-10", "chance to hit : +25%", "fast attack", "knocks target back", "Mana : +20",
        "Hit Points : -20"}},
      {"A title far too wide for the unique item box, cut where the game stops", {"one"}},
  };
  for (const UniqueBoxText& text : boxes) {
    const IndexedPicture box = DrawUniqueBox(text, frame, TestFont());
    ASSERT_EQ(box.width, 271);
    ASSERT_EQ(box.height, 303);
    EXPECT_EQ(box.indexes, ExpectedUniqueBox(text)) << text.title << ": " << Differences(box, ExpectedUniqueBox(text));
  }
}

TEST(GameBoxDrawing, APanelFrameTooShortLeavesTheMissingRowsBlack) {
  TestPixels shortPanel = box_art::PanelPixels();
  shortPanel.erase(shortPanel.begin(), shortPanel.begin() + 100 * box_art::PanelWidth);  // 44 rows are left
  const IndexedPicture ground = InfoBoxGround(EncodeCel({EncodeCelFrame(shortPanel, box_art::PanelWidth, false)}));
  for (int y = 0; y < 60; ++y) {
    // Panel rows 62..99 are missing; row 100 of the full panel is now the frame's top row.
    const int panelRow = 62 + y;
    const int expected = panelRow < 100 ? 0 : (177 * 5 + panelRow * 11) % 256;
    EXPECT_EQ(ground.indexes[static_cast<std::size_t>(y * 288)], expected) << "row " << y;
  }
}

}  // namespace
