#pragma once
// The game's random numbers: one 32-bit state, a linear congruential step, and the ways the game
// cuts a step down to a range. An item the game makes from a seed is a pure function of the seed
// because the game seeds this state with it first.

#include <cstdint>

namespace kelvorn {

class GameRandom {
 public:
  explicit GameRandom(std::int32_t seed) : state_(static_cast<std::uint32_t>(seed)) {}

  // One step: state * 0x015A4E35 + 1 with 32-bit wrap-around, returned as its absolute value. The
  // one state whose absolute value a 32-bit integer cannot hold, -2^31, comes back as it is, as the
  // game's compiler leaves it.
  std::int32_t Next();
  // A number below `range`, as the game draws one: 0 without a step for a range of 0 or less; the
  // step's upper 16 bits modulo a range below 0xFFFF; the whole step modulo a larger one. Only after
  // the state -2^31 does it come out negative, as it does in the game.
  std::int32_t Below(std::int32_t range);

  std::int32_t State() const { return static_cast<std::int32_t>(state_); }

 private:
  std::uint32_t state_;
};

// A fresh seed for an item, as the game draws one: a non-negative 32-bit number, from the system's
// source of randomness.
std::int32_t FreshSeed();

}  // namespace kelvorn
