#pragma once
// Where a hero's values lie in the two files of a save that hold them (hero_packed_layout.tsv and
// game_player_layout.tsv): the packed hero of the "hero" file, the same in both games, and the
// player as a single-player "game" file stores it, at offsets of the whole decoded file.

#include <cstddef>

#include "items/item_record.h"

namespace kelvorn {

// The game's lists of a hero's items, and its inventory grid, cell = row * 10 + column, row 0 at the top.
constexpr std::size_t BodySlotCount = 7;
constexpr std::size_t InventoryCount = 40;
constexpr std::size_t BeltSlotCount = 8;
constexpr std::size_t GridColumns = 10;
constexpr std::size_t GridRows = 4;

struct BytePlace {
  std::size_t offset;
  std::size_t size;
};

// The fields of a hero that the program reads or writes, in either file.
struct HeroPlaces {
  BytePlace name, heroClass, level, gold;
  BytePlace strength, magic, dexterity;  // the stats an item's requirements are held against
  BytePlace body, inventory, count, grid, belt;
  std::size_t itemSize;  // of one item of the body, inventory and belt lists
  std::size_t end;       // the first byte after the hero's values
};

// The packed hero: 1266 bytes; its stats are the base ones and its items 19 bytes each.
const HeroPlaces& PackedHeroPlaces();
// The player in the "game" file of a game: its stats are the current ones, items included, and its
// items the whole record after the record's header (368 bytes in Diablo, 372 in Hellfire).
const HeroPlaces& GamePlayerPlaces(ItemFormat game);

}  // namespace kelvorn
