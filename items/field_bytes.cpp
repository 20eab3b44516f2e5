/*
 * Reads, compares and copies a field's raw bytes by looking up its offset in the record's own
 * layout, so a comparison may span the two layouts while a copy may not.
 */
#include "items/field_bytes.h"

#include <algorithm>
#include <stdexcept>

namespace kelvorn {

std::string_view FieldBytes(const RecordView& record, FieldId field) {
  const std::optional<std::size_t> offset = OffsetOf(field, record.Format());
  if (!offset)
    throw std::logic_error("the bytes of " + std::string(FieldOf(field).name) + " asked of a layout without it");
  return {reinterpret_cast<const char*>(record.Bytes().data() + *offset), FieldOf(field).size};
}

bool SameField(const RecordView& a, const RecordView& b, FieldId field) {
  // Has comes first because FieldBytes throws for a layout without the field.
  return a.Has(field) && b.Has(field) && FieldBytes(a, field) == FieldBytes(b, field);
}

void CopyField(const RecordView& from, const RecordView& to, FieldId field, std::size_t skip) {
  if (from.Format() != to.Format()) throw std::logic_error("a field copied between two layouts");
  const std::optional<std::size_t> offset = OffsetOf(field, from.Format());
  if (!offset) return;
  // Skip moves only the start, not the end, so it must not exceed the field's size: SpellLevel in
  // HIF (offset 332, size 4) with skip 2 copies bytes 334 and 335.
  const auto first = static_cast<std::ptrdiff_t>(*offset + skip);
  const auto end = static_cast<std::ptrdiff_t>(*offset + FieldOf(field).size);
  std::copy(from.Bytes().begin() + first, from.Bytes().begin() + end, to.Bytes().begin() + first);
}

}  // namespace kelvorn
