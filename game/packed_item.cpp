/*
 * Turns an item record into the game's packed bytes and back, guided by a layout table instead of
 * fixed offsets. The table's rows are parsed once into slots, and PackItem and UnpackItem both
 * walk those slots, so a change of the layout reaches both directions. The remaining functions use
 * the same slots to tell which fields lose part of their value, and why. A row that cannot be read
 * stops the parse with a logic_error on first use.
 */
#include "game/packed_item.h"

#include <sstream>
#include <stdexcept>

#include "game/tables/packed_item_layout.h"

namespace kelvorn {

namespace {

// One field of the packed item, read from the layout's column of record fields: "Durability",
// "CheckCode bytes 0-1", "Identified + 2 * Quality" (two fields in one byte), "UnidPrice (gold
// only)"; "(none)" holds no field.
struct PackedSlot {
  std::size_t offset;
  std::size_t size;
  FieldId field;
  std::optional<FieldId> shared;  // kept times `factor` in the same bytes
  std::int64_t factor = 1;
  bool goldOnly = false;
};

// The index that marks a pile of gold and so decides whether gold-only slots take part.
constexpr std::int32_t GoldIndex = 0;

std::optional<FieldId> FieldNamed(std::string_view name) {
  for (const RecordField& field : RecordFields()) {
    if (field.name == name) return field.id;
  }
  return std::nullopt;
}

// The table is the program's own, so a row it cannot read is a fault of the program.
[[noreturn]] void Fault(std::size_t row, const std::string& what) {
  throw std::logic_error("packed_item_layout.tsv:" + std::to_string(row + 2) + ": " + what);
}

std::vector<PackedSlot> ReadLayout() {
  std::vector<PackedSlot> slots;
  std::size_t next = 0;
  const std::size_t rows = std::size(facts::PackedItemLayoutRows);
  for (std::size_t row = 0; row < rows; ++row) {
    const facts::PackedItemLayoutRow& layout = facts::PackedItemLayoutRows[row];
    const auto at = static_cast<std::size_t>(layout.offset);
    // Slots must follow one another without a gap: after a row at offset 4 with size 2, the next
    // one has to start at 6.
    if (at != next) Fault(row, "offset leaves a gap or overlaps the field before");
    // The row without a size gives the packed item's size.
    if (!layout.size) {
      // The row without a size must be the last one and must agree with PackedItemSize, the length
      // of the array that the slots index.
      if (at != PackedItemSize || row + 1 != rows) Fault(row, "offset is not the packed item's size");
      return slots;
    }
    const auto bytes = static_cast<std::size_t>(*layout.size);
    next = at + bytes;
    const std::string_view cell = layout.recordFieldITMHIF;
    // Skipped only after `next` has moved on, so the bytes still count in the layout. PackItem
    // leaves them zero.
    if (cell.empty() || cell.front() == '(') continue;
    std::istringstream words{std::string(cell)};
    std::string name, plus, factor, times, sharedName;
    // Splits at spaces: "Identified + 2 * Quality" gives the name and "+", while "CheckCode bytes
    // 0-1" gives "bytes" as its second word, which is ignored.
    words >> name >> plus;
    PackedSlot slot{at, bytes, FieldId{}, std::nullopt, 1, cell.find("(gold only)") != std::string_view::npos};
    const std::optional<FieldId> field = FieldNamed(name);
    // A slot may be narrower than its field, which is what cuts values, but never wider.
    if (!field || FieldOf(*field).size < bytes) Fault(row, "record_field_ITM_HIF names no field that holds its bytes");
    slot.field = *field;
    if (plus == "+") {
      words >> factor >> times >> sharedName;
      const std::optional<FieldId> shared = FieldNamed(sharedName);
      // The factor must be digits alone, so a sign or stray letters are a fault before the number
      // is converted.
      if (!shared || times != "*" || factor.empty() || factor.find_first_not_of("0123456789") != std::string::npos) {
        Fault(row, "record_field_ITM_HIF is not of the form \"A + N * B\"");
      }
      slot.shared = shared;
      slot.factor = std::stoll(factor);
    }
    slots.push_back(slot);
  }
  Fault(rows - 1, "the packed item's size is missing");
}

const std::vector<PackedSlot>& Layout() {
  static const std::vector<PackedSlot> slots = ReadLayout();
  return slots;
}

// Looks at the main field of a slot only; a field that is merely the shared one is not found here.
const PackedSlot& SlotOf(FieldId field) {
  for (const PackedSlot& slot : Layout()) {
    if (slot.field == field) return slot;
  }
  throw std::logic_error(std::string(FieldOf(field).name) + " is not in the packed item");
}

// Reads the lowest byte first in memory by starting at the highest: bytes 0x34, 0x12 give 0x1234.
// The loop's test lowers the counter before use, so it ends correctly at byte 0.
std::uint32_t Unsigned(const PackedItem& packed, std::size_t offset, std::size_t size) {
  std::uint32_t value = 0;
  for (std::size_t byte = size; byte-- > 0;) value = value << 8 | packed[offset + byte];
  return value;
}

}  // namespace

PackedItem PackItem(const RecordView& record) {
  PackedItem packed{};
  // Only the low 16 bits count, because PackedIndex sees no more than those when the item is
  // unpacked.
  const bool gold = (record.Value(FieldId::TransferCode) & 0xFFFF) == GoldIndex;
  for (const PackedSlot& slot : Layout()) {
    if (slot.goldOnly && !gold) continue;
    std::int64_t value = record.Value(slot.field);
    if (slot.shared) value += slot.factor * record.Value(*slot.shared);
    for (std::size_t byte = 0; byte < slot.size; ++byte) {
      // Bytes beyond the slot are dropped: 300 in one byte becomes 44. The unsigned cast makes a
      // negative value wrap, so -1 becomes 255.
      packed[slot.offset + byte] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * byte));
    }
  }
  return packed;
}

void UnpackItem(const PackedItem& packed, RecordView& record) {
  const bool gold = PackedIndex(packed) == GoldIndex;
  for (const PackedSlot& slot : Layout()) {
    if (slot.goldOnly && !gold) continue;
    const std::uint32_t value = Unsigned(packed, slot.offset, slot.size);
    if (slot.shared) {
      // Undoes the sum made when packing: with factor 2, Identified 1 and Quality 2 are kept as 5,
      // and 5 gives back 1 and 2. This works only while the first field is below the factor.
      record.SetValue(slot.field, static_cast<std::int32_t>(value % slot.factor));
      record.SetValue(*slot.shared, static_cast<std::int32_t>(value / slot.factor));
    } else {
      record.SetValue(slot.field, static_cast<std::int32_t>(value));
    }
  }
}

std::int32_t PackedIndex(const PackedItem& packed) {
  const PackedSlot& index = SlotOf(FieldId::TransferCode);
  return static_cast<std::int32_t>(Unsigned(packed, index.offset, index.size));
}

bool IsEmptySlot(const PackedItem& packed) { return PackedIndex(packed) == EmptySlotIndex; }

// Starts from a copy of the record, so fields the packed item does not hold compare equal. Asking
// PackedWidthReason as well limits the answer to fields that can be cut.
std::vector<FieldId> FieldsCutByPacking(const RecordView& record) {
  ItemRecord bytes = record.Bytes();
  RecordView unpacked(bytes, record.Format());
  UnpackItem(PackItem(record), unpacked);
  std::vector<FieldId> cut;
  for (const RecordField& field : RecordFields()) {
    if (PackedWidthReason(field.id) && record.Has(field.id) && record.Value(field.id) != unpacked.Value(field.id)) {
      cut.push_back(field.id);
    }
  }
  return cut;
}

std::optional<SharedBytes> SharedBytesOf(FieldId field) {
  for (const PackedSlot& slot : Layout()) {
    if (slot.shared && (slot.field == field || *slot.shared == field)) {
      return SharedBytes{slot.field, slot.factor, *slot.shared, slot.size};
    }
  }
  return std::nullopt;
}

std::string ByteCount(std::size_t size) {
  return size == 1 ? "one byte" : size == 2 ? "two bytes" : std::to_string(size) + " bytes";
}

std::optional<std::string> PackedWidthReason(FieldId field) {
  // The shared case goes first, since its reason has to name both fields and not just a width.
  if (const std::optional<SharedBytes> shared = SharedBytesOf(field)) {
    return "the game keeps " + std::string(FieldOf(shared->first).name) + " + " + std::to_string(shared->factor) +
           " x " + std::string(FieldOf(shared->second).name) + " in " + ByteCount(shared->size);
  }
  for (const PackedSlot& slot : Layout()) {
    if (slot.field == field && slot.size < FieldOf(field).size) {
      return "the game keeps " + ByteCount(slot.size);
    }
  }
  return std::nullopt;
}

}  // namespace kelvorn
