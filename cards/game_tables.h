#pragma once
// The game's own tables that the item card reads: the text of every item power, the unique items,
// the spell names, the misc lines and the widths of the small font. They are written out from the
// catalogue facts; cards/facts/ holds copies of those, and the tests hold these tables to them.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "items/item_record.h"

namespace kelvorn {

// Which of the two games has a row: Diablo shows ITM records, Hellfire HIF records.
enum class Games : std::uint8_t { Both, Diablo, Hellfire };
bool InGame(Games games, ItemFormat format);

// A power id (the signed prefix or suffix byte) with its text in the power-text notation of
// power_text.h: variants for either game, their conditions and the fields they print.
struct PowerTextRow {
  int id;
  std::string_view name;
  std::string_view text;
};
const std::vector<PowerTextRow>& PowerTextRows();
// What the game prints for a power id without a text of its own.
constexpr std::string_view CatchAllPowerText = "Another ability (NW)";

constexpr std::size_t MaxUniquePowers = 6;

// One row of a game's unique item table: the title of its box and its powers by name, in the
// order the box lists them; the places after the last power are empty.
struct UniqueItemRow {
  int index;
  Games games;
  std::string_view name;
  std::array<std::string_view, MaxUniquePowers> powers;
};
const std::vector<UniqueItemRow>& UniqueItemRows();

// A spell's name in each game; empty where that game has no such spell.
struct SpellNameRow {
  int id;
  std::string_view diablo;
  std::string_view hellfire;
};
const std::vector<SpellNameRow>& SpellNameRows();

constexpr std::size_t MaxMiscLines = 3;

// The lines a misc id adds to the box, in the power-text notation, each its own line; the places
// after the last line are empty. Misc ids without a row add no line.
struct MiscLinesRow {
  int miscId;
  Games games;
  std::array<std::string_view, MaxMiscLines> lines;
};
const std::vector<MiscLinesRow>& MiscLinesRows();

// The small font, by byte of the game's code page: how far a character moves the pen, and whether
// it draws anything (blanks, control bytes and a few others only move the pen).
struct FontGlyph {
  std::uint8_t width;
  bool drawn;
};
const std::array<FontGlyph, 256>& SmallFontGlyphs();

}  // namespace kelvorn
