/*
 * Checks an editable drop-down box whose text and list are kept apart: the text may be an entry or
 * anything typed, and the list changes only by code. The fixture records the box's text at each
 * call of the change handler, so a test can tell the user's edits, which are reported, from texts
 * set by code, which are not. Input goes through real key and wheel events and the opened list.
 * The later tests look at the list itself: where it opens, how wide it is and the pictures of its
 * entries.
 */
#include <QAbstractItemView>
#include <QScreen>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "support/qt_printers.h"
#include "support/active_window.h"
#include "toolkit/combo_box.h"
#include "toolkit/edit_box.h"
#include "toolkit/form.h"

using namespace kelvorn;

namespace {

using toolkit::ComboBox;

// The box has the focus when a test begins; a test that needs it elsewhere moves it to the second
// box.
class ComboBoxes : public testing::Test {
 protected:
  ComboBoxes() {
    combo.SetOnChange([this] { changes.push_back(combo.Text()); });
    ShowActive(form);
    combo.setFocus();
  }

  // Picks an entry as a user does, by opening the list and pressing Return on the row, so that the
  // choice is reported.
  void Choose(int index) {
    combo.showPopup();
    QAbstractItemView* list = combo.view();
    list->setCurrentIndex(list->model()->index(index, 0));
    QTest::keyClick(list, Qt::Key_Return);
  }

  // Notches of the wheel turned with the pointer over the box, delivered as the desktop delivers
  // them: to the window, which hands them to the control under the pointer and on to its parents.
  // Negative notches turn away from the user.
  static void TurnWheel(QWidget& box, int notches) {
    QWidget* window = box.window();
    const QPointF at = box.mapTo(window, box.rect().center());
    // One notch is 120 units and a negative delta turns towards the user, so 1 notch steps down
    // the list and -1 steps up.
    QWheelEvent wheel(at, window->mapToGlobal(at), {}, QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // Marks the event as one from the window system, which an event built by code is not.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::instance()->notify(window->windowHandle(), &wheel);
  }

  toolkit::Form form;
  ComboBox combo{&form, 64, 48, 113};
  toolkit::EditBox next{&form, 64, 80, 113};
  std::vector<std::string> changes;
};

// Return and the loss of the focus are the moments when an editable Qt box may complete its text
// or add it to the list, so the text and the count are checked after both.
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
  combo.AddItems({"02 - Amulet"});
  EXPECT_EQ(combo.Text(), "01 - Ring");
  EXPECT_EQ(combo.Count(), 3);
  combo.Clear();
  EXPECT_EQ(combo.Text(), "");
  EXPECT_EQ(combo.Count(), 0);
  EXPECT_TRUE(changes.empty());
}

// The second choice picks the same entry as the first, after code has put another text in the box.
// It must count again, so a change cannot be told from the chosen index alone.
TEST_F(ComboBoxes, AChosenEntryBecomesTheTextAndCountsAsAChange) {
  combo.AddItems({"00 - None", "05 - Unique"});
  Choose(1);
  EXPECT_EQ(combo.Text(), "05 - Unique");
  combo.SetText("typed over");
  Choose(1);
  EXPECT_EQ(combo.Text(), "05 - Unique");
  EXPECT_EQ(changes, (std::vector<std::string>{"05 - Unique", "05 - Unique"}));
}

// Each key that alters the text is one change: Backspace makes "00 - Non" of "00 - None", and x
// makes "00 - Nonx". The End key alters nothing and is not reported.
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

// In this code page the byte F5 is U+0151 and 8D is U+0164. Qt's own getters show the characters,
// while the box's own give back the bytes.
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

// The middle entry is shown, so a turn either way would have an entry to move to.
TEST_F(ComboBoxes, WithoutTheFocusTheBoxLeavesTheWheelAlone) {
  combo.AddItems({"00 - None", "01 - Ring", "02 - Amulet"});
  combo.SetText("01 - Ring");
  next.setFocus();
  TurnWheel(combo, 1);
  TurnWheel(combo, -1);
  EXPECT_EQ(combo.Text(), "01 - Ring");
  EXPECT_TRUE(next.hasFocus());
  EXPECT_TRUE(changes.empty());
}

// The step starts from the text in the box and not from Qt's current entry. A text that equals no
// entry goes to the first one in either direction, and case counts: "02 - amulet" is no entry. At
// the ends of the list nothing moves and nothing is reported.
TEST_F(ComboBoxes, TheWheelAndTheArrowKeysStepFromTheEntryShown) {
  const std::vector<std::string> entries = {"00 - None", "01 - Ring", "02 - Amulet", "03 - Staff"};
  // Page Up and Page Down are held to the same table as the arrows, so they too move by a single
  // entry.
  const std::function<void(int)> steps[] = {
      [this](int by) { TurnWheel(combo, by); },
      [this](int by) { QTest::keyClick(&combo, by < 0 ? Qt::Key_Up : Qt::Key_Down); },
      [this](int by) { QTest::keyClick(&combo, by < 0 ? Qt::Key_PageUp : Qt::Key_PageDown); },
  };
  struct Case {
    std::string shown;
    int by;
    std::string after;
  };
  const Case cases[] = {
      {"02 - Amulet", 1, "03 - Staff"}, {"02 - Amulet", -1, "01 - Ring"}, {"03 - Staff", 1, "03 - Staff"},
      {"00 - None", -1, "00 - None"},   {"typed", 1, "00 - None"},        {"typed", -1, "00 - None"},
      {"02 - amulet", 1, "00 - None"},
  };
  for (const auto& step : steps) {
    for (const Case& c : cases) {
      combo.Clear();
      combo.AddItems(entries);  // Qt's current entry is now the first
      // Makes the last entry the chosen one before another text is set, so that a step counted
      // from the last choice would land wrong.
      Choose(3);
      combo.SetText(c.shown);
      // The choice above was reported as a change, so it is dropped before the step under test.
      changes.clear();
      step(c.by);
      EXPECT_EQ(combo.Text(), c.after) << c.shown << " by " << c.by;
      const bool moved = c.after != c.shown;
      EXPECT_EQ(changes, moved ? std::vector<std::string>{c.after} : std::vector<std::string>{}) << c.shown;
    }
  }
}

// The list is far longer than what it shows at once, so the first, a middle and the last entry
// prove that it scrolls to the row of the text.
TEST_F(ComboBoxes, TheListOpensAtTheEntryShown) {
  std::vector<std::string> entries;
  for (int i = 0; i < 227; ++i) entries.push_back(std::to_string(i) + " - Graphic");
  combo.AddItems(entries);
  QAbstractItemView* list = combo.view();
  for (const int shown : {0, 69, 226}) {
    combo.SetText(entries[static_cast<std::size_t>(shown)]);
    combo.showPopup();
    EXPECT_EQ(list->currentIndex().row(), shown);
    EXPECT_TRUE(list->viewport()->rect().contains(list->visualRect(list->currentIndex()))) << shown;
    combo.hidePopup();
  }
  // A text that is no entry selects no row, and the list opens at its top although it was last
  // open at row 226.
  combo.SetText("set by code");
  combo.showPopup();
  EXPECT_FALSE(list->currentIndex().isValid());
  EXPECT_EQ(list->indexAt(QPoint(2, 2)).row(), 0);
  combo.hidePopup();
  EXPECT_EQ(combo.Text(), "set by code");
  EXPECT_TRUE(changes.empty());
}

// The list may grow wider than the box, which keeps its 113 pixels, but not wider than the screen:
// 400 capital Ws stay within it.
TEST_F(ComboBoxes, TheListIsAsWideAsItsWidestEntryWithinTheScreen) {
  const std::string wide = "01 - The Undead Crown of the Long Forgotten King";
  combo.AddItems({"00 - None", wide});
  combo.showPopup();
  QWidget* popup = combo.view()->window();
  EXPECT_GE(combo.view()->viewport()->width(),
            combo.view()->fontMetrics().horizontalAdvance(QString::fromStdString(wide)));
  EXPECT_EQ(combo.width(), 113);
  combo.hidePopup();

  combo.AddItems({std::string(400, 'W')});
  combo.showPopup();
  const QRect screen = combo.screen()->geometry();
  EXPECT_TRUE(screen.contains(popup->geometry())) << popup->width();
  combo.hidePopup();
}

// The pictures are asked for when the list first opens, one call for each entry in order, and are
// kept until they are forgotten. The closed box must look the same before and after, to the pixel.
TEST_F(ComboBoxes, EntryPicturesAreMadeWhenTheListOpensAndShownThereOnly) {
  combo.AddItems({"00 - None", "01 - Ring", "02 - Amulet"});
  combo.SetText("01 - Ring");
  // Taken before any pictures are set, to compare with the closed box at the end.
  const QImage closedBefore = combo.grab().toImage();
  const QRect textBefore = combo.lineEdit()->geometry();
  QImage red(20, 28, QImage::Format_ARGB32);
  red.fill(Qt::red);
  std::vector<int> made;
  combo.SetEntryPictures(
      [&](int index) {
        made.push_back(index);
        // An empty picture stands for an entry that has none; its row still keeps the height.
        return index == 2 ? QImage() : red;
      },
      QSize(28, 28));
  EXPECT_TRUE(made.empty());
  EXPECT_TRUE(combo.EntryPicture(0).isNull());

  combo.showPopup();
  EXPECT_EQ(made, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(combo.EntryPicture(1), red);
  EXPECT_TRUE(combo.EntryPicture(2).isNull());
  QAbstractItemView* list = combo.view();
  QApplication::processEvents();
  const QImage drawn = list->viewport()->grab().toImage();
  for (const int row : {0, 1, 2}) {
    const QRect place = list->visualRect(list->model()->index(row, 0));
    EXPECT_GE(place.height(), 28) << row << ": every entry keeps room for a picture";
    int redPixels = 0;
    for (int y = place.top(); y <= place.bottom(); ++y) {
      for (int x = place.left(); x <= place.right(); ++x) redPixels += drawn.pixelColor(x, y) == Qt::red;
    }
    // The picture is 20 by 28 in a place of 28 by 28, so exactly 560 red pixels mean that it is
    // drawn whole and not scaled.
    EXPECT_EQ(redPixels, row == 2 ? 0 : 20 * 28) << row;
  }
  combo.hidePopup();
  combo.showPopup();
  combo.hidePopup();
  EXPECT_EQ(made.size(), 3u) << "made once";
  EXPECT_EQ(combo.Text(), "01 - Ring");
  EXPECT_EQ(combo.lineEdit()->geometry(), textBefore);
  EXPECT_EQ(combo.grab().toImage(), closedBefore);

  // A new entry costs one call for itself, since the three pictures already made are kept. After
  // they are forgotten, the next opening asks for all four again, which makes 8 calls.
  combo.AddItems({"03 - Staff"});
  combo.showPopup();
  combo.hidePopup();
  EXPECT_EQ(made, (std::vector<int>{0, 1, 2, 3}));
  combo.ForgetEntryPictures();
  EXPECT_TRUE(combo.EntryPicture(0).isNull());
  combo.showPopup();
  combo.hidePopup();
  EXPECT_EQ(made.size(), 8u);
  EXPECT_EQ(combo.Text(), "01 - Ring");
  EXPECT_TRUE(changes.empty());
}

// A line edit leaves its cursor at the end of a text it is given, which would scroll a long name
// out of sight; the cursor at 0 keeps the start visible.
TEST_F(ComboBoxes, LongTextsSetByCodeShowTheirStart) {
  combo.SetText("3C - The Long Name of a Unique Item");
  EXPECT_EQ(combo.lineEdit()->cursorPosition(), 0);
}

}  // namespace
