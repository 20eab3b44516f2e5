#pragma once
// Many item files printed one at a time, as they are read: as one JSON array, or as blocks of text
// with a blank line between them. Any number of files takes the memory of one.

#include <functional>
#include <string>
#include <vector>

#include "programs/kelvorn-item/item_file.h"
#include "programs/kelvorn-item/output.h"

namespace kelvorn::cli {

// Prints one item: a JSON value, or a block of text ending in a new line.
using PrintItem = std::function<void(ItemFile& item)>;

// Reports each file that cannot be read on standard error and prints the others. Failure when any
// could not be read.
int PrintItems(const std::vector<std::string>& files, bool json, Output& out, const PrintItem& print);

}  // namespace kelvorn::cli
