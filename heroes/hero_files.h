#pragma once
// The items of a decoded hero file (packed, 19 bytes each) and of a decoded game file (each the
// record after its header), by their places, and the inventory's grid and count in either.

#include <string>
#include <string_view>

#include "game/hero_layouts.h"
#include "game/packed_item.h"
#include "heroes/hero_slots.h"
#include "heroes/inventory_grid.h"
#include "items/item_record.h"

namespace kelvorn {

// The item in the game file, as a record of the game's layout whose header is zero.
ItemRecord GameFileItem(std::string_view game, ItemFormat format, const HeroSlot& slot);
void SetGameFileItem(std::string& game, ItemFormat format, const HeroSlot& slot, const ItemRecord& record);
// A record the game takes for an empty place: ItemType -1.
bool IsEmptyRecord(const ItemRecord& record, ItemFormat format);

// The packed form the game gives the record: an empty slot's for an empty place.
PackedItem PackedFormOf(const ItemRecord& record, ItemFormat format);
PackedItem EmptyPackedItem();

PackedItem HeroFileItem(std::string_view hero, const HeroSlot& slot);
void SetHeroFileItem(std::string& hero, const HeroSlot& slot, const PackedItem& packed);

// Whether the stats a file holds meet the item's requirements, as the game reads them: the game
// file's current ones, or the hero file's base ones, without what worn items add.
bool MeetsRequirements(const RecordView& record, std::string_view file, const HeroPlaces& places);

InventoryGrid GridOf(std::string_view bytes, const HeroPlaces& places);
void SetGrid(std::string& bytes, const HeroPlaces& places, const InventoryGrid& grid);

}  // namespace kelvorn
