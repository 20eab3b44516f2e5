#pragma once
// The places of a hero's items, and their names on the command line: the body slots head,
// left-ring, right-ring, amulet, left-hand, right-hand, chest; the inventory's items inv1..inv40 in
// the game's order of its list; the belt belt1..belt8. Putting an item also takes `inventory`, the
// first free place, and inv@COL,ROW, the item's bottom-left cell (columns 1-10, rows 1-4 from the top).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kelvorn {

enum class SlotArea { Body, Inventory, Belt };

struct HeroSlot {
  SlotArea area;
  std::size_t index;  // from 0: the body slot in the game's order, the place in the list, the belt slot

  bool operator==(const HeroSlot& other) const { return area == other.area && index == other.index; }
};

std::string SlotName(const HeroSlot& slot);
// The slot of a name, in any case; none for any other text.
std::optional<HeroSlot> SlotOfName(std::string_view name);

// Where `put` puts an item.
struct PutPlace {
  enum class Kind { Slot, FirstFree, Cell } kind;
  HeroSlot slot{SlotArea::Inventory, 0};  // Kind::Slot
  std::size_t cell = 0;                   // Kind::Cell: the bottom-left cell, row * 10 + column
};
std::optional<PutPlace> PutPlaceOfName(std::string_view name);

// Every name SlotOfName takes, in the order of a hero's places, and those PutPlaceOfName takes besides.
std::string SlotNamesText();

}  // namespace kelvorn
