#pragma once
// Copying an item from one layout into the other.

#include "items/item_record.h"

namespace kelvorn {

// Copies `from` into `to`: every field both layouts share and no "Unknown values" box shows goes
// to the same field (names whole, mana and life as their four bytes), and each box's field goes to
// the field of the same box in the other layout, widened without sign or cut to its low 8 bits.
void ConvertRecord(const RecordView& from, RecordView& to);

}  // namespace kelvorn
