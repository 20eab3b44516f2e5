/*
 * Finds the fields in which two records differ and puts one back, treating a field that the
 * earlier record's layout lacks as zeros.
 */
#include "items/item_differences.h"

#include <algorithm>

namespace kelvorn {

namespace {

// The field's bytes in the record, zeros where its layout lacks the field.
std::vector<std::uint8_t> BytesOfField(const RecordView& record, FieldId field) {
  const auto offset = OffsetOf(field, record.Format());
  std::vector<std::uint8_t> bytes(FieldOf(field).size, 0);
  if (offset) std::copy_n(record.Bytes().begin() + *offset, bytes.size(), bytes.begin());
  return bytes;
}

}  // namespace

std::vector<FieldId> DifferingFields(const RecordView& before, const RecordView& now) {
  std::vector<FieldId> fields;
  for (const RecordField& field : RecordFields()) {
    // Fields that only the earlier layout has are left out, so each one listed can go to
    // RevertField.
    if (now.Has(field.id) && BytesOfField(before, field.id) != BytesOfField(now, field.id)) fields.push_back(field.id);
  }
  return fields;
}

void RevertField(const RecordView& before, RecordView& now, FieldId field) {
  const std::vector<std::uint8_t> bytes = BytesOfField(before, field);
  // The layout of `now` must have the field, as its offset is used unchecked. HifOnly396 reverted
  // from an ITM record becomes four zeros.
  std::copy(bytes.begin(), bytes.end(), now.Bytes().begin() + *OffsetOf(field, now.Format()));
}

}  // namespace kelvorn
