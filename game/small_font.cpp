#include "game/small_font.h"

#include <stdexcept>
#include <string>

#include "game/facts_data.h"

namespace kelvorn {

namespace {

// The game maps each byte to one of its font's frames (upper-half bytes to a look-alike letter);
// the table names the frame's letter, and "(none)" for the frame that draws nothing.
constexpr std::string_view undrawn = "(none)";

std::array<FontGlyph, 256> ReadGlyphs() {
  const FactsReader table(facts::SmallFontTsv);
  const FactsColumn byte = table.Column("byte"), glyph = table.Column("glyph"), width = table.Column("width");
  std::array<FontGlyph, 256> glyphs{};
  if (table.Rows() != glyphs.size()) {
    throw std::logic_error(std::string(facts::SmallFontTsv.file) + ": not one row for each byte");
  }
  for (std::size_t row = 0; row < table.Rows(); ++row) {
    if (table.Number(row, byte) != static_cast<std::int32_t>(row)) table.Fault(row, byte, "is out of order");
    const std::int32_t pixels = table.Number(row, width);
    if (pixels < 0 || pixels > 255) table.Fault(row, width, "is out of range");
    glyphs[row] = {static_cast<std::uint8_t>(pixels), table.Text(row, glyph) != undrawn};
  }
  return glyphs;
}

}  // namespace

const std::array<FontGlyph, 256>& SmallFontGlyphs() {
  static const std::array<FontGlyph, 256> glyphs = ReadGlyphs();
  return glyphs;
}

}  // namespace kelvorn
