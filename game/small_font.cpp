#include "game/small_font.h"

#include <stdexcept>
#include <string>

#include "game/facts_data.h"

namespace kelvorn {

namespace {

std::array<FontGlyph, 256> ReadGlyphs() {
  const FactsReader table(facts::SmallFontTsv);
  const FactsColumn byte = table.Column("byte"), frame = table.Column("frame"), width = table.Column("width");
  std::array<FontGlyph, 256> glyphs{};
  if (table.Rows() != glyphs.size()) {
    throw std::logic_error(std::string(facts::SmallFontTsv.file) + ": not one row for each byte");
  }
  for (std::size_t row = 0; row < table.Rows(); ++row) {
    if (table.Number(row, byte) != static_cast<std::int32_t>(row)) table.Fault(row, byte, "is out of order");
    const std::int32_t pixels = table.Number(row, width);
    if (pixels < 0 || pixels > 255) table.Fault(row, width, "is out of range");
    // The game maps each byte to one of its font's frames (upper-half bytes to a look-alike letter),
    // frame 0 to none: such a byte only moves the pen.
    const std::int32_t picture = table.Number(row, frame);
    if (picture < 0 || picture > SmallFontFrames) table.Fault(row, frame, "is out of range");
    glyphs[row] = {static_cast<std::uint8_t>(pixels), picture != 0, static_cast<std::uint8_t>(picture)};
  }
  return glyphs;
}

}  // namespace

const std::array<FontGlyph, 256>& SmallFontGlyphs() {
  static const std::array<FontGlyph, 256> glyphs = ReadGlyphs();
  return glyphs;
}

}  // namespace kelvorn
