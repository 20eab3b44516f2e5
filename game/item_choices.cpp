/*
 * Resolves a roll to a number, using the range only for Most and Least.
 */
#include "game/item_choices.h"

namespace kelvorn {

std::int32_t Roll::Within(std::int32_t least, std::int32_t most) const {
  switch (kind) {
    case Kind::Least: return least;
    case Kind::Value: return value;
    case Kind::Most: break;
  }
  return most;
}

}  // namespace kelvorn
