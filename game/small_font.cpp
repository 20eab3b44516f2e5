#include "game/small_font.h"

#include "game/tables/small_font.h"

namespace kelvorn {

namespace {

// The game maps each byte to one of its font's frames (upper-half bytes to a look-alike letter),
// frame 0 to none: such a byte only moves the pen.
constexpr bool OneRowPerByteInOrderWithItsFrame() {
  std::size_t byte = 0;
  for (const facts::SmallFontRow& row : facts::SmallFontRows) {
    if (row.byte != static_cast<std::int32_t>(byte++) || row.frame > SmallFontFrames) return false;
  }
  return byte == 256;
}
static_assert(OneRowPerByteInOrderWithItsFrame(),
              "small_font.tsv has one row for each byte, in order, each with a frame of the font");

std::array<FontGlyph, 256> ReadGlyphs() {
  std::array<FontGlyph, 256> glyphs{};
  for (std::size_t byte = 0; byte < glyphs.size(); ++byte) {
    const facts::SmallFontRow& row = facts::SmallFontRows[byte];
    glyphs[byte] = {static_cast<std::uint8_t>(row.width), row.frame != 0, static_cast<std::uint8_t>(row.frame)};
  }
  return glyphs;
}

}  // namespace

const std::array<FontGlyph, 256>& SmallFontGlyphs() {
  static const std::array<FontGlyph, 256> glyphs = ReadGlyphs();
  return glyphs;
}

}  // namespace kelvorn
