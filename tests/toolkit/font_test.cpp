/*
 * Checks the fonts the toolkit hands out by asking QFontInfo what the system really chose, since a
 * QFont holds just the request and a missing family is silently replaced.
 */
#include <QApplication>
#include <QFontInfo>
#include <gtest/gtest.h>

#include "toolkit/application.h"

namespace {

TEST(Fonts, TheProgramFontIsANarrowSansOfElevenPixels) {
  const QFontInfo used(QApplication::font());
  EXPECT_EQ(used.pixelSize(), 11);
  // Either family passes, as the one found depends on what the machine has installed; the pixel
  // size must hold for both.
  EXPECT_TRUE(used.family() == "MS Sans Serif" || used.family() == "Liberation Sans Narrow")
      << used.family().toStdString();
}

TEST(Fonts, BoldArialAndSerifKeepTheirPixelSize) {
  const QFontInfo bold(toolkit::UiFont(19, true));
  EXPECT_EQ(bold.pixelSize(), 19);
  EXPECT_TRUE(bold.bold());
  const QFontInfo arial(toolkit::ArialFont(16, true));
  EXPECT_EQ(arial.pixelSize(), 16);
  EXPECT_TRUE(arial.family() == "Arial" || arial.family() == "Liberation Sans") << arial.family().toStdString();
  const QFontInfo serif(toolkit::SerifFont(16, true));
  EXPECT_EQ(serif.pixelSize(), 16);
  EXPECT_TRUE(serif.bold());
  EXPECT_TRUE(serif.family() == "DejaVu Serif" || serif.family() == "Liberation Serif") << serif.family().toStdString();
}

}  // namespace
