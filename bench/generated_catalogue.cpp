/*
 * Builds the catalogue text in one string, top to bottom: a title and fixed entries, four marked
 * blocks sharing out the lines that remain, then two closing lines. A count under 339 still gives
 * 339 lines, with the blocks empty.
 */
#include "generated_catalogue.h"

#include "items/encodings.h"

using namespace kelvorn;

namespace {

constexpr int fixedPartLines = 333;

void AddLine(std::string& text, const std::string& line) {
  text += line;
  text += "\r\n";
}

// Codes start again from 0 after 256 entries, so longer blocks repeat them; the running number
// keeps the lines distinct.
void AddEntries(std::string& text, int count, const std::string& kind) {
  for (int i = 0; i < count; ++i) {
    AddLine(text, HexCodeText(i % 256) + " - " + kind + " number " + std::to_string(i) + ", added by hand");
  }
}

}  // namespace

std::string GeneratedCatalogueText(int lineCount) {
  std::string text;
  AddLine(text, "Kelvorn catalogue, generated");
  // Starts at 1 because the title already counts as one of the 333 lines.
  for (int line = 1; line < fixedPartLines; ++line)
    AddLine(text, HexCodeText(line % 256) + " - fixed entry " + std::to_string(line));

  // Four marker lines, the "&" line and a closing note take six lines; the rest is entries.
  const int entries = lineCount > fixedPartLines + 6 ? lineCount - fixedPartLines - 6 : 0;
  const int magicStuff = entries * 3 / 10;
  const int powers = entries / 10;
  const int types = entries / 20;
  // Takes what the rounded-down shares leave, so the total stays exact: 1,000 lines leave 661
  // entries, split 198, 66, 33 and 364.
  const int uniques = entries - magicStuff - powers - types;
  AddLine(text, "% Magic Stuff");
  AddEntries(text, magicStuff, "Magic Stuff: +3 to all attributes and a glow of blue light");
  AddLine(text, "# Prefix and suffix powers");
  AddEntries(text, powers, "Power of the burning sun and the frozen moon");
  AddLine(text, "$ Item types");
  AddEntries(text, types, "Type of a heavy two-handed weapon");
  AddLine(text, "* Unique items");
  AddEntries(text, uniques, "Unique: the grandfather's blade of the endless night");
  AddLine(text, "& end of the unique items");
  AddLine(text, "Notes of the user who extended this catalogue");
  return text;
}
