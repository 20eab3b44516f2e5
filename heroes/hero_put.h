#pragma once
// Putting an item into a single-player hero, as the game would have it after the hero picked it up:
// into a free place of the inventory, over one of its items, or onto the belt. The whole record goes
// into the game file, which "Load Game" plays, with UseAllowed from the hero's stats; its packed
// form into the hero file, which a new game plays; the grid, the count and the gold into both.
//
// Body slots are refused: the game works out a hero's stats from what it wears only when an item
// moves, never at "Load Game", so a worn item that arrived from outside would count for nothing
// until then, or wrongly.

#include <string>
#include <vector>

#include "heroes/hero_save.h"
#include "heroes/hero_slots.h"
#include "items/item_record.h"

namespace kelvorn {

struct PutResult {
  std::string archive;             // the whole new save
  HeroSlot slot;                   // where the item went
  std::vector<std::size_t> cells;  // the inventory cells it covers
  bool usable = true;              // UseAllowed as the hero's stats give it
};

// Throws UserError, whose text follows the save's name, for a multiplayer save, an item of the other
// game, a body slot, an item the game cannot carry there, and a place it does not fit.
PutResult PutItem(const HeroSave& save, const PutPlace& place, const ItemRecord& record, ItemFormat format);

// "inv4 (column 1, row 3)": where a put item went, in words.
std::string PlaceText(const PutResult& result);

}  // namespace kelvorn
