#pragma once
// A roll on the command line: "min", "max" (in any case) or a number.

#include <string_view>

#include "game/item_choices.h"

namespace kelvorn::cli {

// Throws UsageError for any other text.
Roll RollOfText(std::string_view text);

}  // namespace kelvorn::cli
