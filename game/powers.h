#pragma once
// The item powers (the game's effect types) by id, and the text each prints (item_powers.tsv).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_text.h"

namespace kelvorn {

struct Power {
  std::int32_t id;                // the signed prefix or suffix byte; -1 is "no power"
  std::string_view enumName;      // IPL_TOHIT
  std::string_view recordFields;  // the record fields its text reads, as the table lists them
  std::string_view text;          // in the notation of game_text.h, for either game
};
// Every row of the table, in its order.
const std::vector<Power>& Powers();

// What the game prints for a power id without a text of its own.
constexpr std::string_view CatchAllPowerText = "Another ability (NW)";

// The text of a power id (a signed byte) in the game, compiled once. Ids without a text of their
// own get the game's catch-all text.
const GameText& PowerText(std::int32_t id, ItemFormat game);

// The power's line for lists of powers, as the item box words it in that game, with N for each
// number it prints ("+N% damage") and "spell" for a spell's name; "(blank)" or "(no line)" for a
// power that prints no words.
std::string PowerTitle(std::int32_t id, ItemFormat game);

}  // namespace kelvorn
