// How the game's two boxes fit a line of its small font: spacing, and where the edge cuts.

#include <gtest/gtest.h>

#include "game/game_font.h"

using namespace kelvorn;

namespace {

// 'a' is 10 pixels wide and '!' 3, before each box's spacing.
TEST(GameFont, TheInformationBoxDrawsWhatStaysUnderItsWidth) {
  const TextFit fits = FitInfoBox(std::string(23, 'a'));
  EXPECT_EQ(fits.width, 23 * 12);
  EXPECT_EQ(fits.drawnLength, 23u);
  EXPECT_FALSE(fits.cut);
  const TextFit edge = FitInfoBox(std::string(24, 'a'));
  EXPECT_EQ(edge.width, InfoBoxWidth);
  EXPECT_EQ(edge.drawnLength, 23u);
  EXPECT_TRUE(edge.cut);
}

TEST(GameFont, TheUniqueBoxDrawsUpToItsWidth) {
  const TextFit edge = FitUniqueBox(std::string(23, 'a') + "!");
  EXPECT_EQ(edge.width, UniqueBoxWidth);
  EXPECT_EQ(edge.drawnLength, 24u);
  EXPECT_FALSE(edge.cut);
  const TextFit past = FitUniqueBox(std::string(23, 'a') + "!!");
  EXPECT_EQ(past.drawnLength, 24u);
  EXPECT_TRUE(past.cut);
}

// Blanks move the pen but draw nothing, so blanks past the edge hide nothing.
TEST(GameFont, BlanksPastTheEdgeAreNoCut) {
  const TextFit fit = FitInfoBox(std::string(23, 'a') + "  ");
  EXPECT_EQ(fit.width, 23 * 12 + 2 * 10);
  EXPECT_EQ(fit.drawnLength, 24u);
  EXPECT_FALSE(fit.cut);
}

// Upper-half bytes are drawn as a look-alike letter, a few as nothing.
TEST(GameFont, UpperHalfBytesTakeTheirLookAlikesWidth) {
  EXPECT_EQ(FitInfoBox("\xC9").width, FitInfoBox("E").width);
  EXPECT_EQ(FitInfoBox("\xFC").width, FitInfoBox("u").width);
  EXPECT_EQ(FitInfoBox("\xA9").width, FitInfoBox(" ").width);
  EXPECT_FALSE(FitInfoBox(std::string(23, 'a') + "\xA9\xA9").cut);
}

}  // namespace
