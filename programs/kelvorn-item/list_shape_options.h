#pragma once
// --json, --tsv and --names: the three shapes in which the lists of a game's tables (bases, affixes,
// uniques, spells, oils) print, besides their aligned text.

#include <CLI/CLI.hpp>

#include <string>

namespace kelvorn::cli {

// `jsonArray` says what the JSON document's array holds ("an array of the spells").
void AddListShapeOptions(CLI::App& command, bool& json, bool& tsv, bool& names, const std::string& jsonArray);

}  // namespace kelvorn::cli
