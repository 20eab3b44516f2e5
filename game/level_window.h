#pragma once
// The levels at which the game can make a user's choices: a drop's level (CheckCode's, 0..63) gives
// its bonus level (four higher for a unique monster's drop), and each affix, unique, spell and oil is
// drawn only within a range of it. The maker refuses a level outside, and takes the least that works
// when none is given.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/item_choices.h"

namespace kelvorn {

struct LevelRange {
  std::int32_t least = 0;
  std::int32_t most = 0;
  bool Holds(std::int32_t level) const { return least <= level && level <= most; }
};

// One choice and the drop levels that can give it.
struct LevelNeed {
  std::string what;  // "'Brass'", "'Ice Shank'", "the spell 'Firebolt'"
  LevelRange levels;
};

// Every choice that asks something of the level, in the order of the choices. The indexes in the
// choices must name rows of the game's tables, as the maker checks first.
std::vector<LevelNeed> LevelNeeds(const ItemChoices& choices);

// The levels at which all of them can be made together; none when no level can.
std::optional<LevelRange> LevelWindow(const std::vector<LevelNeed>& needs);

// What the game would never do at this level: each need it misses, or that no level gives them all.
std::vector<std::string> LevelRefusals(const std::vector<LevelNeed>& needs, std::int32_t level);

}  // namespace kelvorn
