#pragma once
// The game's spells by id, and their names as each game prints them (spells.tsv).

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "game/games.h"

namespace kelvorn {

struct Spell {
  std::int32_t id;                 // 0 is "no spell" and -1 "invalid": marks of the table, not spells
  std::string_view enumName;       // SPL_FIREBOLT
  PerGame<std::string_view> name;  // empty where the game has no name for it
  Games games;
};
// Every row of the table, in its order.
const std::vector<Spell>& Spells();

// The spell's name in the game, or none where the game's table has no name for the id.
std::optional<std::string_view> SpellName(std::int32_t id, ItemFormat game);

}  // namespace kelvorn
