// The game's random numbers against its formula, worked by hand: state * 0x015A4E35 + 1 with 32-bit
// wrap-around, its absolute value, and the ways the game cuts it down.

#include <gtest/gtest.h>

#include <limits>

#include "game/game_random.h"

using namespace kelvorn;

namespace {

TEST(GameRandom, StepsAsTheFormulaGives) {
  struct Steps {
    std::int32_t seed;
    std::int32_t values[4];
  };
  // 0 -> 1 -> 0x015A4E36; the third state is 0x80830B2F, negative, and comes back positive.
  const Steps cases[] = {
      {0, {1, 22695478, 2138921681, 1427733316}},
      {1, {22695478, 2138921681, 1427733316, 71484141}},
      {123456789, {1394615462, 1993463203, 1188488384, 1336925121}},
  };
  for (const Steps& c : cases) {
    GameRandom random(c.seed);
    for (const std::int32_t value : c.values) EXPECT_EQ(random.Next(), value) << "seed " << c.seed;
  }
}

TEST(GameRandom, CutsAStepToTheRangeAsTheGameDoes) {
  GameRandom random(1);
  EXPECT_EQ(random.Below(100), 46);  // 22695478 >> 16 = 346
  EXPECT_EQ(random.Below(100), 37);  // 2138921681 >> 16 = 32637
  EXPECT_EQ(random.Below(10), 5);    // 1427733316 >> 16 = 21785
  // A range of 0 or less gives 0 and leaves the state alone; a range of 1 takes a step.
  const std::int32_t state = random.State();
  EXPECT_EQ(random.Below(0), 0);
  EXPECT_EQ(random.Below(-5), 0);
  EXPECT_EQ(random.State(), state);
  EXPECT_EQ(random.Below(1), 0);
  EXPECT_NE(random.State(), state);
  // From 0xFFFF on the whole step is cut, not its upper bits: 2911408402 is -1383558894, and
  // 1383558894 % 70000 = 8894.
  EXPECT_EQ(random.Below(70000), 8894);
}

TEST(GameRandom, TheStateMinus2To31StaysNegative) {
  // 0x56DAEBE3 * 0x015A4E35 + 1 wraps to 0x80000000.
  GameRandom random(0x56DAEBE3);
  EXPECT_EQ(random.Next(), std::numeric_limits<std::int32_t>::min());
  GameRandom again(0x56DAEBE3);
  EXPECT_EQ(again.Below(100), -68);  // -2^31 >> 16 is -32768, and -32768 % 100 is -68
}

}  // namespace
