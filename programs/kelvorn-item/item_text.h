#pragma once
// An item as `show` prints it for people: a line naming the file and its format, then every field
// with its offset, size, bytes, text and catalogue entry.

#include "programs/kelvorn-item/catalogue_entries.h"
#include "programs/kelvorn-item/item_file.h"
#include "programs/kelvorn-item/output.h"

namespace kelvorn::cli {

void PrintItemText(ItemFile& item, CatalogueEntries& entries, Output& out);

}  // namespace kelvorn::cli
