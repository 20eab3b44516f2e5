/*
 * Checks that the fonts the program asks for are really found at their pixel sizes, and that
 * captions fit the narrow room left for them. Results depend on the fonts installed, so a family
 * test accepts either of two names.
 */
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

#include "toolkit/application.h"

namespace {

TEST(Fonts, TheProgramFontIsANarrowSansOfElevenPixels) {
  // QFontInfo tells which font was really matched, where QFont would merely repeat the request.
  const QFontInfo used(QApplication::font());
  EXPECT_EQ(used.pixelSize(), 11);
  EXPECT_TRUE(used.family() == "MS Sans Serif" || used.family() == "Liberation Sans Narrow") << used.family().toStdString();
}

TEST(Fonts, CaptionsFitTheRoomTheLayoutGivesThem) {
  // Each with the width left for its text: a 41-pixel button keeps about 35.
  const std::pair<const char*, int> captions[] = {
      {"Hints off", 35}, {"Convert", 35}, {"+/- % x10 Light", 80}, {"Str required", 56},
      {"Equip place", 56}, {"Addit. Damage", 80}, {"Unique", 40}, {"Name & Price", 72},
  };
  const QFontMetrics metrics(toolkit::UiFont(11));
  // Widths are those of the 11-pixel font; a wider substitute font would fail here before its
  // captions were cut off on screen.
  for (const auto& [caption, room] : captions) EXPECT_LE(metrics.horizontalAdvance(caption), room) << caption;
}

TEST(Fonts, BoldArialAndSerifKeepTheirPixelSize) {
  const QFontInfo bold(toolkit::UiFont(19, true));
  EXPECT_EQ(bold.pixelSize(), 19);
  // Bold must come from the matched font as well, not just from the request.
  EXPECT_TRUE(bold.bold());
  const QFontInfo arial(toolkit::ArialFont(16, true));
  EXPECT_EQ(arial.pixelSize(), 16);
  EXPECT_TRUE(arial.family() == "Arial" || arial.family() == "Liberation Sans") << arial.family().toStdString();
  const QFontInfo serif(toolkit::SerifFont(16, true));
  EXPECT_EQ(serif.pixelSize(), 16);
  EXPECT_TRUE(serif.bold());
  EXPECT_TRUE(serif.family() == "DejaVu Serif" || serif.family() == "Liberation Serif")
      << serif.family().toStdString();
}

}  // namespace
