#pragma once
// The game's integer arithmetic: 32-bit, wrapping around where a sum or product leaves the range as
// the game's processor wraps it, and division truncating toward zero. A value a user forces on an
// item may be any 32-bit number, so the rules never rely on a sum staying in range.

#include <cstdint>
#include <limits>

namespace kelvorn {

constexpr std::int32_t Plus(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
constexpr std::int32_t Minus(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
constexpr std::int32_t Times(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
// The one quotient out of range, -2^31 / -1, wraps back to -2^31.
constexpr std::int32_t DividedBy(std::int32_t a, std::int32_t b) { return b == -1 ? Minus(0, a) : a / b; }

}  // namespace kelvorn
