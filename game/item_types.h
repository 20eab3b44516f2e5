#pragma once
// The item types of the two games (item_types.tsv): their names in words and in the game's tables.

#include <cstdint>
#include <string_view>

namespace kelvorn {

struct ItemTypeNames {
  std::string_view words;     // "Sword"
  std::string_view constant;  // ITYPE_SWORD
};

// The names of an item type code; empty names for a code that no row of the table has.
ItemTypeNames ItemTypeNamesOf(std::int32_t itemType);

}  // namespace kelvorn
