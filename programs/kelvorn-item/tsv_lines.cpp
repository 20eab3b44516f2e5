/*
 * Joins cells with tabs into one line, each cell escaped first; no cells give just the line break.
 */
#include "programs/kelvorn-item/tsv_lines.h"

#include "programs/kelvorn-item/terminal_text.h"

namespace kelvorn::cli {

std::string TsvLine(const std::vector<std::string>& cells) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) line += (i == 0 ? "" : "\t") + PrintableUtf8Text(cells[i]);
  return line + '\n';
}

}  // namespace kelvorn::cli
