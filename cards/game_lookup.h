#pragma once
// The game tables of game_tables.h as one game looks things up in them, compiled on first use.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "items/item_record.h"
#include "cards/power_text.h"

namespace kelvorn {

// The text of a power id (the signed prefix or suffix byte). Ids without a text of their own get
// the game's catch-all text.
const GameText& PowerText(int id, ItemFormat game);

struct UniqueItem {
  std::string_view name;
  std::vector<int> powers;  // power ids, in the order the unique item box lists them
};
// The game's unique item of that number, or none past the end of its table.
const UniqueItem* UniqueItemOf(std::int32_t number, ItemFormat game);
std::size_t UniqueItemCount(ItemFormat game);

// The spell's name, or none where the game's table has no name for the id.
std::optional<std::string_view> SpellName(std::int32_t id, ItemFormat game);

// The lines a misc id adds to the box, each its own line; none for most ids.
const std::vector<GameText>& MiscLines(std::int32_t miscId, ItemFormat game);

}  // namespace kelvorn
