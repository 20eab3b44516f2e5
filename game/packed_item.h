#pragma once
// The game's packed item (packed_item_layout.tsv): the 19 bytes in which a hero's file, and a
// multiplayer game's messages, carry each item the hero has. The game keeps only these of an item
// and makes everything else again from its seed (item_rebuild.h). Several of them are narrower than
// the record's fields (the durability and the charges one byte each, Identified and Quality one
// byte together, TransferCode and CheckCode two bytes), so a value past their bytes comes back cut.
//
// Made here: normal items and gold. An ear packs its hero's name into the same bytes, by rules the
// editor does not make; an empty slot has TransferCode 65535.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "items/item_record.h"

namespace kelvorn {

constexpr std::size_t PackedItemSize = 19;
using PackedItem = std::array<std::uint8_t, PackedItemSize>;

// The packed TransferCode of a slot that holds no item.
constexpr std::int32_t EmptySlotIndex = 0xFFFF;

// The item of the record (of either layout) as the game packs it.
PackedItem PackItem(const RecordView& record);

// Puts what the packed item holds into the record's fields as the game unpacks it: each field
// whole, its value that of the packed bytes (unsigned), Identified and Quality from their shared
// byte, a pile's gold into UnidPrice. The record's other fields stay as they are. An empty slot
// (IsEmptySlot) holds no item to unpack.
void UnpackItem(const PackedItem& packed, RecordView& record);

// The packed TransferCode, 0..65535.
std::int32_t PackedIndex(const PackedItem& packed);
bool IsEmptySlot(const PackedItem& packed);

// The record fields whose value the packing cuts, in the order of the record, where packing and
// unpacking the record changes them.
std::vector<FieldId> FieldsCutByPacking(const RecordView& record);

// Two fields the packed item keeps in the same bytes, as `first` + factor x `second`.
struct SharedBytes {
  FieldId first;
  std::int64_t factor;
  FieldId second;
  std::size_t size;
};
std::optional<SharedBytes> SharedBytesOf(FieldId field);

// "one byte", "two bytes".
std::string ByteCount(std::size_t size);

// Why the packing cuts the field ("the game keeps one byte"); none for a field it keeps whole or
// does not hold.
std::optional<std::string> PackedWidthReason(FieldId field);

}  // namespace kelvorn
