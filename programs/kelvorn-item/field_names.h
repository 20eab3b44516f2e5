#pragma once
// Fields named on the command line, as the field table spells them, in any case.

#include <string_view>

#include "items/item_record.h"

namespace kelvorn::cli {

// Throws UsageError for a name that is no field's.
FieldId FieldOfName(std::string_view name);

// Throws UserError when the item's layout has no such field (ItmOnly28 in a HIF item, HifOnly396 in
// an ITM item).
void RequireField(const RecordView& record, FieldId field);

}  // namespace kelvorn::cli
