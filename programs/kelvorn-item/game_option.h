#pragma once
// --game diablo|hellfire: the game whose tables a command reads.

#include <CLI/CLI.hpp>

#include "items/item_record.h"

namespace kelvorn::cli {

// Adds the required option to the command, in any case.
CLI::Option* AddGameOption(CLI::App& command, ItemFormat& game);

}  // namespace kelvorn::cli
