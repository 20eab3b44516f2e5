#include <QAbstractItemView>
#include <QTest>
#include <gtest/gtest.h>

#include "support/qt_printers.h"
#include "support/active_window.h"
#include "toolkit/combo_box.h"
#include "toolkit/edit_box.h"
#include "toolkit/form.h"

namespace {

using toolkit::ComboBox;

class ComboBoxes : public testing::Test {
 protected:
  ComboBoxes() {
    combo.SetOnChange([this] { changes.push_back(combo.Text()); });
    ShowActive(form);
    combo.setFocus();
  }

  void Choose(int index) {
    combo.showPopup();
    QAbstractItemView* list = combo.view();
    list->setCurrentIndex(list->model()->index(index, 0));
    QTest::keyClick(list, Qt::Key_Return);
  }

  toolkit::Form form;
  ComboBox combo{&form, 64, 48, 113};
  toolkit::EditBox next{&form, 64, 80, 113};
  std::vector<std::string> changes;
};

TEST_F(ComboBoxes, TypedTextIsKeptAsTypedAndNeverAddedToTheList) {
  combo.AddItems({"00 - None", "1F - Staff", "20 - Sword"});
  QTest::keyClicks(&combo, "1f");
  EXPECT_EQ(combo.Text(), "1f");  // no completion to "1F - Staff"
  QTest::keyClick(&combo, Qt::Key_Return);
  EXPECT_EQ(combo.Text(), "1f");
  EXPECT_EQ(combo.Count(), 3);
  next.setFocus();
  EXPECT_EQ(combo.Text(), "1f");
  EXPECT_EQ(combo.Count(), 3);
}

TEST_F(ComboBoxes, FillingTheListKeepsTheTextAndEmptyingItEmptiesIt) {
  combo.AddItems({"00 - None", "01 - Ring"});
  EXPECT_EQ(combo.Text(), "");  // Qt would show the first entry
  combo.SetText("01 - Ring");
  combo.SetItemText(1, "");
  EXPECT_EQ(combo.Text(), "01 - Ring");
  EXPECT_EQ(combo.ItemText(1), "");
  combo.AddItems({"02 - Amulet"});
  EXPECT_EQ(combo.Text(), "01 - Ring");
  EXPECT_EQ(combo.Count(), 3);
  combo.Clear();
  EXPECT_EQ(combo.Text(), "");
  EXPECT_EQ(combo.Count(), 0);
  EXPECT_TRUE(changes.empty());
}

TEST_F(ComboBoxes, AChosenEntryBecomesTheTextAndCountsAsAChange) {
  combo.AddItems({"00 - None", "05 - Unique"});
  Choose(1);
  EXPECT_EQ(combo.Text(), "05 - Unique");
  combo.SetText("typed over");
  Choose(1);
  EXPECT_EQ(combo.Text(), "05 - Unique");
  EXPECT_EQ(changes, (std::vector<std::string>{"05 - Unique", "05 - Unique"}));
}

TEST_F(ComboBoxes, TheChangeHandlerRunsForTheUsersEditsOnly) {
  combo.AddItems({"00 - None", "05 - Unique"});
  combo.SetText("00 - None");
  QTest::keyClick(&combo, Qt::Key_End);
  QTest::keyClick(&combo, Qt::Key_Backspace);
  QTest::keyClicks(&combo, "x");
  EXPECT_EQ(changes, (std::vector<std::string>{"00 - Non", "00 - Nonx"}));
  changes.clear();
  // Text set by code that is also an entry is no choice of the user, not even when they leave the box.
  combo.SetText("05 - Unique");
  next.setFocus();
  combo.setFocus();
  QTest::keyClick(&combo, Qt::Key_Return);
  combo.Clear();
  combo.AddItems({"01 - Ring"});
  EXPECT_TRUE(changes.empty());
}

TEST_F(ComboBoxes, TextsAreBytesInTheBoxsCodePage) {
  combo.SetCodePage(toolkit::CodePage::EastEuropean1250);
  combo.AddItems({"\xF5"});
  combo.SetText("\x8D");
  EXPECT_EQ(combo.itemText(0), QString::fromUtf8("\u0151"));
  EXPECT_EQ(combo.currentText(), QString::fromUtf8("\u0164"));
  EXPECT_EQ(combo.ItemText(0), "\xF5");
  EXPECT_EQ(combo.Text(), "\x8D");
}

TEST_F(ComboBoxes, ListEntriesAreThirteenPixelsHighInTheProgramFont) {
  combo.AddItems({"00 - None", "01 - Ring"});
  combo.showPopup();
  EXPECT_EQ(combo.view()->visualRect(combo.view()->model()->index(1, 0)).height(), 13);
  combo.hidePopup();
}

TEST_F(ComboBoxes, LongTextsSetByCodeShowTheirStart) {
  combo.SetText("3C - The Long Name of a Unique Item");
  EXPECT_EQ(combo.lineEdit()->cursorPosition(), 0);
}

}  // namespace
