#pragma once
// Fields named on the command line, as the field table spells them, in any case.

#include <string>
#include <string_view>
#include <vector>

#include "items/item_record.h"

namespace kelvorn::cli {

// Throws UsageError for a name that is no field's.
FieldId FieldOfName(std::string_view name);

// The fields of the names in the order given, a field named twice twice, as a script that asks for
// columns counts them; every field in the order of the record when no name is given. Throws UsageError for a name that
// is no field's.
std::vector<FieldId> SelectedFields(const std::vector<std::string>& names);

// Throws UserError when the item's layout has no such field (ItmOnly28 in a HIF item, HifOnly396 in
// an ITM item).
void RequireField(const RecordView& record, FieldId field);

}  // namespace kelvorn::cli
