/*
 * Copies single items and the inventory grid between the raw bytes of a decoded save file and the
 * types the program works with. A slot becomes an offset through the file's HeroPlaces; there the
 * hero file holds a packed item and the game file a record without its header. The readers return
 * copies, so a change reaches a file only through the matching Set function. The Set functions
 * overwrite bytes in place and never lengthen the string, so it must already have its full length.
 */
#include "heroes/hero_files.h"

#include <algorithm>
#include <stdexcept>

#include "game/game_values.h"
#include "heroes/byte_places.h"

namespace kelvorn {

namespace {

BytePlace ListOf(const HeroPlaces& places, SlotArea area) {
  switch (area) {
    case SlotArea::Body: return places.body;
    case SlotArea::Inventory: return places.inventory;
    case SlotArea::Belt: break;
  }
  return places.belt;
}

// Where the game's item starts in a record: the record's header holds nothing of the game's.
std::size_t HeaderSize(ItemFormat format) {
  // Reading and writing game file items both rely on this: a record without its header must fill
  // exactly one item's place, or a copy would run into the neighbouring item.
  const std::size_t header = *OffsetOf(FieldId::UniCode, format);
  if (RecordSize - header != GamePlayerPlaces(format).itemSize) {
    throw std::logic_error("the game file's items are not the records after their header");
  }
  return header;
}

// Items of a list lie one after another: belt slot 2 of the hero file, at 19 bytes an item, starts
// 38 bytes into the belt. The caller keeps the index within the list.
std::size_t ItemOffset(const HeroPlaces& places, const HeroSlot& slot) {
  return ListOf(places, slot.area).offset + slot.index * places.itemSize;
}

}  // namespace

ItemRecord GameFileItem(std::string_view game, ItemFormat format, const HeroSlot& slot) {
  const HeroPlaces& places = GamePlayerPlaces(format);
  const std::string_view bytes = game.substr(ItemOffset(places, slot), places.itemSize);
  // Zeroed first, since the file has no bytes for the header.
  ItemRecord record{};
  std::copy(bytes.begin(), bytes.end(), record.begin() + static_cast<std::ptrdiff_t>(HeaderSize(format)));
  return record;
}

void SetGameFileItem(std::string& game, ItemFormat format, const HeroSlot& slot, const ItemRecord& record) {
  const HeroPlaces& places = GamePlayerPlaces(format);
  std::copy(record.begin() + static_cast<std::ptrdiff_t>(HeaderSize(format)), record.end(),
            game.begin() + static_cast<std::ptrdiff_t>(ItemOffset(places, slot)));
}

bool IsEmptyRecord(const ItemRecord& record, ItemFormat format) {
  ItemRecord bytes = record;
  return RecordView(bytes, format).Word(FieldId::ItemType) == -1;
}

PackedItem EmptyPackedItem() {
  ItemRecord empty{};
  RecordView record(empty, ItemFormat::Hif);
  record.SetWord(FieldId::TransferCode, EmptySlotIndex);
  return PackItem(record);
}

PackedItem PackedFormOf(const ItemRecord& record, ItemFormat format) {
  // Empty records all get the same packed bytes, whatever else their fields hold.
  if (IsEmptyRecord(record, format)) return EmptyPackedItem();
  ItemRecord bytes = record;
  return PackItem(RecordView(bytes, format));
}

PackedItem HeroFileItem(std::string_view hero, const HeroSlot& slot) {
  const HeroPlaces& places = PackedHeroPlaces();
  if (places.itemSize != PackedItemSize) throw std::logic_error("the hero file's items are not packed items");
  const std::string_view bytes = hero.substr(ItemOffset(places, slot), places.itemSize);
  PackedItem packed{};
  std::copy(bytes.begin(), bytes.end(), packed.begin());
  return packed;
}

void SetHeroFileItem(std::string& hero, const HeroSlot& slot, const PackedItem& packed) {
  std::copy(packed.begin(), packed.end(),
            hero.begin() + static_cast<std::ptrdiff_t>(ItemOffset(PackedHeroPlaces(), slot)));
}

bool MeetsRequirements(const RecordView& record, std::string_view file, const HeroPlaces& places) {
  return ReadPlace(file, places.strength) >= GameValue(record, FieldId::StrRequired) &&
         ReadPlace(file, places.magic) >= GameValue(record, FieldId::MagRequired) &&
         ReadPlace(file, places.dexterity) >= GameValue(record, FieldId::DexRequired);
}

InventoryGrid GridOf(std::string_view bytes, const HeroPlaces& places) {
  InventoryGrid grid{};
  const std::string_view cells = bytes.substr(places.grid.offset, grid.size());
  // Cells are signed: the byte 0xFF becomes -1.
  std::transform(cells.begin(), cells.end(), grid.begin(), [](char c) { return static_cast<std::int8_t>(c); });
  return grid;
}

void SetGrid(std::string& bytes, const HeroPlaces& places, const InventoryGrid& grid) {
  std::transform(grid.begin(), grid.end(), bytes.begin() + static_cast<std::ptrdiff_t>(places.grid.offset),
                 [](std::int8_t cell) { return static_cast<char>(cell); });
}

}  // namespace kelvorn
