/*
 * Checks how the viewer decodes Windows text, by default and after a change of code page, and that
 * it is read-only, wraps lines and keeps its scroll bars in view.
 */
#include <QTextBlock>
#include <QTextLayout>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "support/qt_printers.h"
#include "toolkit/form.h"
#include "toolkit/text_viewer.h"

using namespace kelvorn;

namespace {

class TextViewers : public testing::Test {
 protected:
  toolkit::Form form;
  toolkit::TextViewer viewer{&form, 8, 8, 521, 305};
};

TEST_F(TextViewers, ShowWindowsTextInTheEastEuropeanCodePage) {
  // The three line endings, CR LF, CR alone and LF alone, all come out as one newline.
  viewer.SetText("Prvi \x9A\xE8\r\nDrugi\rTre\xE6i\n");
  EXPECT_EQ(viewer.toPlainText(), QString::fromUtf8("Prvi \u0161\u010D\nDrugi\nTre\u0107i\n"));
  viewer.SetText("Replaced");
  EXPECT_EQ(viewer.toPlainText(), "Replaced");
}

TEST_F(TextViewers, ShowLaterTextsInTheCodePageSet) {
  viewer.SetCodePage(toolkit::CodePage::Western1252);
  // Byte E8 was U+010D above and is U+00E8 here, while 9A gives U+0161 in both.
  viewer.SetText("\x95 \x9A\xE8");
  EXPECT_EQ(viewer.toPlainText(), QString::fromUtf8("\u2022 \u0161\u00E8"));
}

TEST_F(TextViewers, AreReadOnlyAndWrapAtTheirWidth) {
  EXPECT_TRUE(viewer.isReadOnly());
  // A child widget counts as visible once its form is shown, which the scroll bar checks need.
  form.show();
  const QByteArray word(40, 'w');
  viewer.SetText((word + ' ' + word + ' ' + word).toStdString());
  EXPECT_GT(viewer.document()->firstBlock().layout()->lineCount(), 1);
  EXPECT_EQ(viewer.horizontalScrollBar()->maximum(), 0);
  EXPECT_TRUE(viewer.horizontalScrollBar()->isVisible());
  EXPECT_TRUE(viewer.verticalScrollBar()->isVisible());
}

}  // namespace
