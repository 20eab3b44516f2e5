/*
 * Measures a name by adding up its glyph widths, and joins an item's text with a prefix or suffix.
 */
#include "game/item_names.h"

#include "game/small_font.h"

namespace kelvorn {

bool NameTooLong(std::string_view name) {
  const auto& glyphs = SmallFontGlyphs();
  int width = 0;
  // The cast keeps bytes above 127 from becoming negative indexes.
  for (const char c : name) width += glyphs[static_cast<unsigned char>(c)].width;
  return width >= NameWidthLimit;
}

std::string PrefixedName(std::string_view prefix, std::string_view text) {
  std::string name(prefix);
  name += ' ';
  name += text;
  return name;
}

std::string SuffixedName(std::string_view text, std::string_view suffix) {
  std::string name(text);
  name += " of ";
  name += suffix;
  return name;
}

}  // namespace kelvorn
