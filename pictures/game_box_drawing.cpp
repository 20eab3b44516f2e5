#include "pictures/game_box_drawing.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "game/game_font.h"
#include "game/small_font.h"
#include "pictures/text_colours.h"

namespace kelvorn {

namespace {

// The bottom row of each line's glyphs, from the top of the information box, for a box of one to
// five lines; the name, when there is one, is the first line.
constexpr std::array<std::array<int, 5>, 5> InfoLineBottoms = {{
    {36},
    {24, 48},
    {18, 36, 54},
    {14, 29, 43, 58},
    {12, 24, 36, 48, 59},
}};

// The unique item box, from its top-left corner at x 24, y 25 of the game's screen.
constexpr int UniqueTextLeft = 8;
constexpr int UniqueTitleBottom = 43;
constexpr std::size_t UniqueBoxPowers = 6;
// The game lays the box out in rows of 12 pixels and puts the powers on every second row, centred
// on the box's fourteenth; a row's glyphs end 19 pixels below its top.
constexpr int UniqueRowPitch = 12;
constexpr int UniqueRowBottom = 19;
constexpr int UniqueCentreRow = 14;
// The stipple darkens every second pixel of the box's inside, where what lies behind shows.
constexpr int StippleLeft = 3, StippleRight = 267, StippleTop = 3, StippleBottom = 299;
// The divider under the title is a copy of the box's top border.
constexpr int DividerLeft = 2, DividerRight = 267, DividerTop = 73, DividerRows = 3;

// Paints one line's glyphs with the pen starting at `left`, as far as `fit` says the game draws.
void PaintLine(IndexedPicture& box, std::string_view text, const TextFit& fit, int spacing, int left, int bottom,
               TextColour colour, const SmallFontPictures& font) {
  const auto& glyphs = SmallFontGlyphs();
  int pen = left;
  for (std::size_t i = 0; i < fit.drawnLength; ++i) {
    const FontGlyph& glyph = glyphs[static_cast<unsigned char>(text[i])];
    if (glyph.drawn) {
      const IndexedPicture& cell = font.frames[glyph.frame];
      for (int y = 0; y < cell.height; ++y) {
        const int row = bottom - (cell.height - 1 - y);
        if (row < 0 || row >= box.height) continue;
        for (int x = 0; x < cell.width; ++x) {
          const int column = pen + x;
          const std::size_t from = static_cast<std::size_t>(y * cell.width + x);
          if (column < 0 || column >= box.width || !cell.opaque[from]) continue;
          box.indexes[static_cast<std::size_t>(row * box.width + column)] = InTextColour(cell.indexes[from], colour);
        }
      }
    }
    pen += glyph.width + spacing;
  }
}

// The game's text ends at its first zero byte.
std::string_view GameText(const std::string& text) { return std::string_view(text.c_str()); }

// The pen's start that centres a line `width` wide, spacing included, in a field `field` wide; a
// line as wide as the field or wider starts at its left.
int CentredStart(int width, int field) { return width < field ? (field - width) >> 1 : 0; }

}  // namespace

IndexedPicture DrawInfoBox(const InfoBoxText& text, const IndexedPicture& ground, const SmallFontPictures& font) {
  IndexedPicture box = ground;
  std::vector<std::string_view> lines;
  if (!GameText(text.name).empty()) lines.push_back(GameText(text.name));
  for (std::size_t i = 0; i < std::min(text.details.size(), InfoBoxLines); ++i) {
    lines.push_back(GameText(text.details[i]));
  }
  if (lines.empty()) return box;
  const std::array<int, 5>& bottoms = InfoLineBottoms[lines.size() - 1];
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const TextFit fit = FitInfoBox(lines[i]);
    PaintLine(box, lines[i], fit, 2, CentredStart(fit.width, InfoBoxWidth), bottoms[i], text.colour, font);
  }
  return box;
}

IndexedPicture DrawUniqueBox(const UniqueBoxText& text, const IndexedPicture& frame, const SmallFontPictures& font) {
  IndexedPicture box;
  box.width = frame.width;
  box.height = frame.height;
  box.indexes.assign(frame.indexes.size(), 0);
  box.opaque.assign(frame.indexes.size(), 1);
  for (std::size_t i = 0; i < frame.indexes.size(); ++i) {
    if (frame.opaque[i]) box.indexes[i] = frame.indexes[i];
  }
  const auto at = [&box](int x, int y) -> std::uint8_t& {
    return box.indexes[static_cast<std::size_t>(y * box.width + x)];
  };
  for (int y = StippleTop; y <= std::min(StippleBottom, box.height - 1); ++y) {
    for (int x = StippleLeft + (StippleLeft + y) % 2; x <= std::min(StippleRight, box.width - 1); x += 2) at(x, y) = 0;
  }

  const auto paint = [&](std::string_view line, int bottom, TextColour colour) {
    const TextFit fit = FitUniqueBox(line);
    PaintLine(box, line, fit, 1, UniqueTextLeft + CentredStart(fit.width, UniqueBoxWidth), bottom, colour, font);
  };
  paint(GameText(text.title), UniqueTitleBottom, TextColour::Gold);

  for (int row = 0; row < DividerRows && DividerTop + row < box.height; ++row) {
    for (int x = DividerLeft; x <= std::min(DividerRight, box.width - 1); ++x) at(x, DividerTop + row) = at(x, row);
  }

  const std::size_t powers = std::min(text.powers.size(), UniqueBoxPowers);
  for (std::size_t i = 0; i < powers; ++i) {
    const int row = UniqueCentreRow - static_cast<int>(powers) + 2 * static_cast<int>(i);
    paint(GameText(text.powers[i]), UniqueRowPitch * row + UniqueRowBottom, TextColour::White);
  }
  return box;
}

}  // namespace kelvorn
