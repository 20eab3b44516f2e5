#pragma once
// Many item files printed one at a time, as they are read: as one JSON array, as blocks of text
// with a blank line between them, or as one line each. Memory grows with the list of names only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "programs/kelvorn-item/item_file.h"
#include "programs/kelvorn-item/output.h"

namespace kelvorn::cli {

enum class ListingForm { JsonArray, TextBlocks, Lines };

// Prints one item: a JSON value, or a block of text or a line ending in a new line.
using PrintItem = std::function<void(ItemFile& item)>;

// Reports each file that cannot be read on standard error and prints the others. Failure when any
// could not be read. "-" is the item on standard input, of `standardInputFormat`; without one it is
// a UsageError.
int PrintItems(const std::vector<std::string>& files, ListingForm form, Output& out, const PrintItem& print,
               std::optional<ItemFormat> standardInputFormat = std::nullopt);

}  // namespace kelvorn::cli
