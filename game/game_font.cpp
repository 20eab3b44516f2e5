#include "game/game_font.h"

#include "game/small_font.h"

namespace kelvorn {

namespace {

// The two boxes space their characters differently, and one draws a character that ends right
// on its edge while the other does not.
TextFit Fit(std::string_view text, int spacing, int edge, bool drawsOnEdge) {
  const auto& glyphs = SmallFontGlyphs();
  TextFit fit;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const FontGlyph& glyph = glyphs[static_cast<unsigned char>(text[i])];
    fit.width += glyph.width + spacing;
    const bool inside = drawsOnEdge ? fit.width <= edge : fit.width < edge;
    if (inside) {
      fit.drawnLength = i + 1;
    } else if (glyph.drawn) {
      fit.cut = true;
    }
  }
  return fit;
}

}  // namespace

TextFit FitInfoBox(std::string_view text) { return Fit(text, 2, InfoBoxWidth, false); }

TextFit FitUniqueBox(std::string_view text) { return Fit(text, 1, UniqueBoxWidth, true); }

}  // namespace kelvorn
