#pragma once
// An item as show prints it for people and for line tools. Every text is printable: control
// characters in names, entries and file names are escaped, so each field keeps its one line and
// each file its one row.

#include <vector>

#include "programs/kelvorn-item/catalogue_entries.h"
#include "programs/kelvorn-item/item_file.h"
#include "programs/kelvorn-item/output.h"

namespace kelvorn::cli {

// A line naming the file, then a line for each field the layout has: its name, offset, size, bytes,
// text and catalogue entry, in columns.
void PrintItemText(ItemFile& item, const std::vector<FieldId>& fields, CatalogueEntries& entries, Output& out);

// One line: the file's name, then the text of each field, separated by tabs. A field without a text,
// or that the layout lacks, has an empty column.
void PrintItemTsvLine(ItemFile& item, const std::vector<FieldId>& fields, Output& out);

}  // namespace kelvorn::cli
