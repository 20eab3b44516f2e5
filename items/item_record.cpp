/*
 * Reaches a record's bytes by field: the table gives a field's size and its offset in each layout,
 * and a RecordView applies them to one record. Reads and writes of single fields get their offset
 * from Place, which checks layout and size before a byte is touched.
 */
#include "items/item_record.h"

#include <stdexcept>
#include <string>

#include "items/field_table.h"

namespace kelvorn {

namespace {

constexpr std::optional<std::size_t> none = std::nullopt;

}  // namespace

const std::array<RecordField, FieldCount>& RecordFields() { return field_table::rows; }

// The id is the row number, so the table's rows must stand in the order of FieldId.
const RecordField& FieldOf(FieldId id) { return field_table::rows[static_cast<std::size_t>(id)]; }

std::optional<std::size_t> OffsetOf(FieldId id, ItemFormat format) {
  switch (format) {
    case ItemFormat::Hif: return FieldOf(id).hifOffset;
    case ItemFormat::Itm: return FieldOf(id).itmOffset;
    case ItemFormat::None: break;
  }
  return none;
}

// Keeps a reference to the bytes: the record must outlive the view, and writes go straight into
// it.
RecordView::RecordView(ItemRecord& bytes, ItemFormat format) : bytes_(bytes), format_(format) {
  if (format == ItemFormat::None) throw std::logic_error("a record view needs the HIF or ITM layout");
}

std::size_t RecordView::Place(FieldId id, std::size_t size) const {
  const RecordField& field = FieldOf(id);
  const auto offset = OffsetOf(id, format_);
  if (!offset) throw std::logic_error(std::string(field.name) + " is not part of this layout");
  if (field.size != size) throw std::logic_error(std::string(field.name) + " has another size");
  return *offset;
}

std::uint8_t RecordView::Byte(FieldId id) const { return bytes_[Place(id, 1)]; }

void RecordView::SetByte(FieldId id, std::uint8_t value) { bytes_[Place(id, 1)] = value; }

// Built by shifts, so the result does not depend on the machine's byte order: 2C 01 00 00 reads as
// 300. The bytes are widened to unsigned first, since shifting a promoted int by 24 could reach
// its sign bit.
std::int32_t RecordView::Word(FieldId id) const {
  const std::size_t at = Place(id, 4);
  const std::uint32_t word = std::uint32_t{bytes_[at]} | std::uint32_t{bytes_[at + 1]} << 8 |
                             std::uint32_t{bytes_[at + 2]} << 16 | std::uint32_t{bytes_[at + 3]} << 24;
  return static_cast<std::int32_t>(word);
}

void RecordView::SetWord(FieldId id, std::int32_t value) {
  const std::size_t at = Place(id, 4);
  const auto word = static_cast<std::uint32_t>(value);
  // Lowest byte first, from the unsigned form: -2 is stored as FE FF FF FF.
  for (std::size_t i = 0; i < 4; ++i) bytes_[at + i] = static_cast<std::uint8_t>(word >> (8 * i));
}

// A name field falls to Word, where Place throws because its size is not 4.
std::int32_t RecordView::Value(FieldId id) const { return FieldOf(id).size == 1 ? Byte(id) : Word(id); }

void RecordView::SetValue(FieldId id, std::int32_t value) {
  if (FieldOf(id).size == 1) {
    // Keeps the low 8 bits: 300 is stored as 44, and -1 reads back as 255.
    SetByte(id, static_cast<std::uint8_t>(value));
  } else {
    SetWord(id, value);
  }
}

// Copies the whole field, including what follows the name's first zero.
NameBytes RecordView::NameField(FieldId id) const {
  const std::size_t at = Place(id, NameSize);
  NameBytes name{};
  for (std::size_t i = 0; i < NameSize; ++i) name[i] = bytes_[at + i];
  return name;
}

void RecordView::SetNameField(FieldId id, const NameBytes& name) {
  const std::size_t at = Place(id, NameSize);
  for (std::size_t i = 0; i < NameSize; ++i) bytes_[at + i] = name[i];
}

}  // namespace kelvorn
