#pragma once
// The unique items of the two games (uniques.tsv): what the game makes of one, and the title and
// powers its unique item box shows.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "game/games.h"

namespace kelvorn {

struct UniquePower {
  std::int32_t id;            // a power id of powers.h
  std::string_view enumName;  // IPL_STR
  std::int32_t param1;        // the least and most the power is rolled with
  std::int32_t param2;
};

struct Unique {
  std::int32_t index;  // UniqueNumber in the game's own table
  Games games;
  std::string_view name;      // the title of its unique item box
  std::string_view baseType;  // UITYPE_CLEAVER: the unique base type of the base items it is made from
  std::int32_t baseTypeId;
  std::int32_t minLevel;
  std::int32_t value;
  std::optional<std::int32_t> graphic;  // the graphic its IPL_INVCURS power gives it, if any
  std::vector<UniquePower> powers;      // in the order the unique item box lists them
};

// Every row of the table, in its order: index 9 comes twice, once for each game.
const std::vector<Unique>& Uniques();
// The game's own table: the unique with UniqueNumber i at place i.
const std::vector<Unique>& Uniques(ItemFormat game);
// The game's unique item of that number, or none past the end of its table.
const Unique* UniqueOf(std::int32_t number, ItemFormat game);

}  // namespace kelvorn
