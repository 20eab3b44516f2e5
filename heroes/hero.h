#pragma once
// A hero as a save holds it: name, class, level, gold and every item with its place. A single-player
// save that has been saved in the game holds each item whole in its game file, which "Load Game"
// plays; any other save holds only the packed form in its hero file, from which every game rebuilds
// the item. Where the two files of a save disagree, both are read and the difference named.

#include <cstdint>
#include <string>
#include <vector>

#include "game/packed_item.h"
#include "heroes/hero_save.h"
#include "heroes/hero_slots.h"
#include "items/item_record.h"

namespace kelvorn {

struct HeroItem {
  HeroSlot slot{SlotArea::Body, 0};
  std::vector<std::size_t> cells;  // the inventory cells it covers; none elsewhere
  ItemRecord record{};             // of the hero's layout, its header zero
  bool fullRecord = false;         // from the game file; else rebuilt from the hero file's packed form
  std::string notRebuilt;          // from the packed form, not rebuilt here: why; the record holds what it keeps
  std::string difference;          // how the hero file differs here; empty where it agrees
};

struct Hero {
  std::string name;
  std::int32_t heroClass = 0;
  std::int32_t level = 0;
  std::int32_t gold = 0;
  ItemFormat game = ItemFormat::None;
  bool fromGameFile = false;
  std::vector<HeroItem> items;           // the body slots, the inventory in the list's order, the belt
  std::vector<std::string> differences;  // of the hero as a whole: gold, count of items
};

// "Warrior", "Rogue", ...; "class N" for a number the game has not.
std::string HeroClassName(std::int32_t heroClass, ItemFormat game);

// The item at the slot, or none where the hero has none.
const HeroItem* ItemAt(const Hero& hero, const HeroSlot& slot);

// Throws BadInventory (save_refusals.h) when a grid does not match its list.
Hero ReadHero(const HeroSave& save);

}  // namespace kelvorn
