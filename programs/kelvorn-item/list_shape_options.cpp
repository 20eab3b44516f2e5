/*
 * Ties the flags to the caller's variables by reference, so these must outlive the parse; --tsv
 * excludes --json, but --names excludes neither.
 */
#include "programs/kelvorn-item/list_shape_options.h"

namespace kelvorn::cli {

void AddListShapeOptions(CLI::App& command, bool& json, bool& tsv, bool& names, const std::string& jsonArray) {
  CLI::Option* jsonOption = command.add_flag("--json", json, "One JSON document: " + jsonArray);
  command.add_flag("--tsv", tsv, "Tab-separated columns under a line of headings")->excludes(jsonOption);
  command.add_flag("--names", names, "Their names alone, each once, one a line");
}

}  // namespace kelvorn::cli
