#pragma once
// The game's misc ids (misc_ids.tsv): what kind of thing an item with that MagicStuff is.

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/games.h"

namespace kelvorn {

struct MiscIdEntry {
  std::int32_t id;            // the game's misc id; -1 is "invalid"
  std::string_view enumName;  // IMISC_FULLHEAL
  std::string_view meaning;   // in plain words
  Games games;                // which games' enums name it
};
// Every row of the table, in its order.
const std::vector<MiscIdEntry>& MiscIds();

}  // namespace kelvorn
