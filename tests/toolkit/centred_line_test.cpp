/*
 * Checks a one-line label that stretches or squeezes its text to a given width and stays inside
 * its box. Each test sets a text through the shared fixture and then reads back the font the line
 * chose, because the fit shows in the font and not in the text. A strike and a span must both
 * outlast a change of font.
 */
#include <QAccessible>
#include <QFontMetricsF>
#include <gtest/gtest.h>

#include "support/qt_printers.h"
#include "toolkit/application.h"
#include "toolkit/centred_line.h"
#include "toolkit/form.h"

namespace {

using toolkit::CentredLine;

class CentredLines : public testing::Test {
 protected:
  CentredLines() { line.SetFont(toolkit::SerifFont(16, true)); }

  // Measured with the line's own font, so the result includes whatever fitting that font carries.
  qreal DrawnWidth() const { return QFontMetricsF(line.font()).horizontalAdvance(line.text()); }

  toolkit::Form form;
  CentredLine line{&form, 8, 6, 288, 18};
};

TEST_F(CentredLines, StandCentredInTheirBoxAsRealText) {
  line.SetText("damage: 2-6  Dur: 20/20 \xB7");
  EXPECT_EQ(line.geometry(), QRect(8, 6, 288, 18));
  EXPECT_EQ(line.alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
  EXPECT_EQ(line.Text(), "damage: 2-6  Dur: 20/20 \xB7");
  // What a screen reader reads, and what the mouse can select for the clipboard.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&line)->text(QAccessible::Name),
            QString::fromUtf8("damage: 2-6  Dur: 20/20 \u00B7"));
  EXPECT_TRUE(line.textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
}

TEST_F(CentredLines, SpanTheWidthTheyAreGivenWithinTheBox) {
  const std::string text = "chance to hit : +25%";
  line.SetText(text);
  const qreal natural = DrawnWidth();
  for (const int span : {196, 120, static_cast<int>(natural)}) {
    line.SetText(text, span);
    EXPECT_NEAR(DrawnWidth(), span, 2.0) << span;
  }
  // The box is 288 wide, so a span of 400 is cut to 288; the 80 capitals below, given no span, are
  // squeezed to the same limit.
  line.SetText(text, 400);
  EXPECT_NEAR(DrawnWidth(), 288, 2.0);
  line.SetText(std::string(80, 'W'));
  EXPECT_NEAR(DrawnWidth(), 288, 2.0);
  // Without a span the natural width must return, so no earlier fit may linger in the font.
  line.SetText(text);
  EXPECT_NEAR(DrawnWidth(), natural, 0.5);
}

TEST_F(CentredLines, AStrikeKeepsToTheLineThroughNewFontsAndTexts) {
  line.SetStruckOut(true);
  line.SetText("Required: 25 Str", 150);
  EXPECT_TRUE(line.font().strikeOut());
  line.SetFont(toolkit::SerifFont(14));
  EXPECT_TRUE(line.font().strikeOut());
  EXPECT_EQ(line.font().pixelSize(), 14);
  EXPECT_NEAR(DrawnWidth(), 150, 2.0);
  line.SetStruckOut(false);
  EXPECT_FALSE(line.font().strikeOut());
}

}  // namespace
