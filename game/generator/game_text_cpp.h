#pragma once
// A compiled game text written as C++ that builds it again, for the generated tables.

#include <string>

#include "game/game_text.h"

namespace kelvorn::facts_generator {

std::string GameTextCpp(const GameText& text);

}  // namespace kelvorn::facts_generator
