#pragma once
// What the generated tables of game/tables/ are made of beside plain numbers and texts
// (game/generator/typed_table.h). Only game/'s readers see the tables.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/games.h"

namespace kelvorn::facts {

// One power of a list such as "IPL_STR(10,10)": the code its name stands for and its two numbers.
struct FactsCall {
  std::int32_t code;
  std::string_view name;
  std::int32_t param1;
  std::int32_t param2;
};

struct FactsCalls {
  const FactsCall* first;
  std::size_t count;

  constexpr const FactsCall* begin() const { return first; }
  constexpr const FactsCall* end() const { return first + count; }
  constexpr std::size_t size() const { return count; }
};

}  // namespace kelvorn::facts
