#pragma once
// The bytes of one field of a record, whole: to show them raw, to compare two records field by field,
// to copy a field from one record into another of the same layout.

#include <cstddef>
#include <string_view>

#include "items/item_record.h"

namespace kelvorn {

// The field's bytes as they stand in the record. The record's layout must have the field
// (RecordView::Has); the view lasts as long as the record's bytes.
std::string_view FieldBytes(const RecordView& record, FieldId field);
// Both records' layouts have the field, and it holds the same bytes in both.
bool SameField(const RecordView& a, const RecordView& b, FieldId field);
// The field's bytes from `skip` on, from one record into another of the same layout; nothing where
// the layout lacks the field.
void CopyField(const RecordView& from, const RecordView& to, FieldId field, std::size_t skip = 0);

}  // namespace kelvorn
