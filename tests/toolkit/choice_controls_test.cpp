// The controls a window chooses with: a drop-down list, a list and a number. Each reports the user's
// changes and never those made by code, and none takes a wheel turn without the focus.

#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "support/active_window.h"
#include "toolkit/choice_box.h"
#include "toolkit/edit_box.h"
#include "toolkit/form.h"
#include "toolkit/list_box.h"
#include "toolkit/spin_box.h"

namespace {

// All three controls share one counter, so a test that expects 0 covers every one of them.
class ChoiceControls : public testing::Test {
 protected:
  ChoiceControls() {
    choice.SetOnChange([this] { ++changes; });
    list.SetOnChange([this] { ++changes; });
    spin.SetOnChange([this] { ++changes; });
    ShowActive(form);
  }

  // Turns the wheel one notch towards the user. The event goes to the native window and not to the
  // box, so that Qt itself finds the control under the pointer, as it does for a real turn.
  static void TurnWheelOver(QWidget& box) {
    QWidget* window = box.window();
    const QPointF at = box.mapTo(window, box.rect().center());
    QWheelEvent wheel(at, window->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    // An event made by code does not count as spontaneous; this marks it as one from the window
    // system.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::instance()->notify(window->windowHandle(), &wheel);
  }

  toolkit::Form form;
  toolkit::ChoiceBox choice{&form, 8, 8, 120};
  toolkit::ListBox list{&form, 8, 40, 120, 80};
  toolkit::SpinBox spin{&form, 8, 130, 60};
  toolkit::EditBox elsewhere{&form, 8, 160, 60};
  int changes = 0;
};

TEST_F(ChoiceControls, CodeChangesNothingTheUserSees) {
  choice.SetItems({"one", "two", "thr\xE9"});
  choice.SetItemIndex(2);
  list.SetItems({"a", "b"});
  list.SetItemIndex(1);
  // The third number is the value to start from, held within the first two: 20 in the range 3 to 9
  // gives 9, as the second call shows.
  spin.SetRange(3, 9, 20);
  spin.SetValue(4);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(choice.ItemText(choice.ItemIndex()), "thr\xE9");
  EXPECT_EQ(list.ItemIndex(), 1);
  EXPECT_EQ(spin.Value(), 4);
  spin.SetRange(3, 9, 20);
  EXPECT_EQ(spin.Value(), 9) << "kept within its range";
  // New items drop the old selection, so the index is -1 and not the 1 chosen before.
  list.SetItems({"c"});
  EXPECT_EQ(list.ItemIndex(), -1);
}

TEST_F(ChoiceControls, TheUsersChoicesAreChanges) {
  choice.SetItems({"one", "two"});
  list.SetItems({"a", "b"});
  spin.SetRange(1, 5, 5);
  choice.setFocus();
  QTest::keyClick(&choice, Qt::Key_Down);
  EXPECT_EQ(choice.ItemIndex(), 1);
  list.setFocus();
  // The item's rectangle is in the coordinates of the viewport, so the click must go there and not
  // to the list itself.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1)).center());
  EXPECT_EQ(list.ItemIndex(), 1);
  spin.setFocus();
  QTest::keyClick(&spin, Qt::Key_Down);
  EXPECT_EQ(spin.Value(), 4);
  // One change for each control: the key in the drop-down list, the click in the list and the key
  // in the number.
  EXPECT_EQ(changes, 3);
}

// Both boxes have room to move down, the choice from 0 to 1 and the number from 3 to 2, so a turn
// that got through would show.
TEST_F(ChoiceControls, AWheelTurnPastAnUnfocusedBoxChangesNothing) {
  choice.SetItems({"one", "two"});
  spin.SetRange(1, 5, 3);
  elsewhere.setFocus();
  TurnWheelOver(choice);
  TurnWheelOver(spin);
  EXPECT_EQ(choice.ItemIndex(), 0);
  EXPECT_EQ(spin.Value(), 3);
  EXPECT_EQ(changes, 0);
}

}  // namespace
