#pragma once
// Tab-separated lines for line tools and spreadsheets, as the lists print them with --tsv: a line of
// headings, then one line per entry. A tab or a line break in a cell would split it, so each cell
// is written as names are (control characters as "\xHH").

#include <string>
#include <vector>

namespace kelvorn::cli {

std::string TsvLine(const std::vector<std::string>& cells);

}  // namespace kelvorn::cli
