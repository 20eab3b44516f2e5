#pragma once
// The oils Hellfire makes of its base item "Oil" (oils.tsv): which one it draws, and what it becomes.

#include <cstdint>
#include <string_view>
#include <vector>

namespace kelvorn {

struct Oil {
  std::int32_t index;         // its place in the game's lists of oils
  std::string_view name;      // Name and IdentifiedName
  std::int32_t level;         // the least level at which a single-player game draws it
  std::int32_t value;         // UnidPrice and Price
  std::int32_t miscId;        // MagicStuff
  std::string_view miscName;  // IMISC_OILACC: the misc id's name in the game's tables
};

// The game's own list: the oil with index i at place i.
const std::vector<Oil>& Oils();
// The oil of that index, or none past the end of the list.
const Oil* OilOf(std::int32_t index);

}  // namespace kelvorn
