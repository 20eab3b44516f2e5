#include "game/game_random.h"

#include <limits>
#include <random>

namespace kelvorn {

namespace {

constexpr std::uint32_t multiplier = 0x015A4E35;
constexpr std::int32_t smallRangeLimit = 0xFFFF;

// An arithmetic shift, as the game's compiler shifts a negative number, written so that it does not
// depend on how this compiler shifts one.
std::int32_t UpperBits(std::int32_t value) { return value >= 0 ? value >> 16 : ~(~value >> 16); }

}  // namespace

std::int32_t GameRandom::Next() {
  state_ = state_ * multiplier + 1;
  const auto value = static_cast<std::int32_t>(state_);
  if (value == std::numeric_limits<std::int32_t>::min()) return value;
  return value < 0 ? -value : value;
}

std::int32_t GameRandom::Below(std::int32_t range) {
  if (range <= 0) return 0;
  if (range < smallRangeLimit) return UpperBits(Next()) % range;
  return Next() % range;
}

std::int32_t FreshSeed() {
  std::random_device device;
  return static_cast<std::int32_t>(device() & 0x7FFFFFFFu);
}

}  // namespace kelvorn
