#pragma once
// What differs between two states of an item, field by field: for the "What changed" view, and for
// putting fields back.

#include <vector>

#include "items/item_record.h"

namespace kelvorn {

// The fields of `now`'s layout whose bytes differ from `before`'s, in layout order. A field that
// `before`'s layout lacks differs where `now` holds anything but zeros.
std::vector<FieldId> DifferingFields(const RecordView& before, const RecordView& now);

// The field's bytes in `now` become those of `before`, zeros where `before`'s layout lacks it.
void RevertField(const RecordView& before, RecordView& now, FieldId field);

}  // namespace kelvorn
