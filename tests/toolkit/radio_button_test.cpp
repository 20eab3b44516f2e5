/*
 * Checks that three radio buttons in a panel act as one choice: selecting one clears the others,
 * and its handler runs when it goes from clear to selected. The fixture gives each button a
 * handler that adds its caption to one shared list and shows the form active before a test body
 * starts. The tests then select by click, by code or by arrow key, and compare that list, the
 * checked states and the focus.
 */
#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>

#include "support/active_window.h"
#include "toolkit/buttons.h"
#include "toolkit/edit_box.h"
#include "toolkit/form.h"
#include "toolkit/frames.h"

using namespace kelvorn;

namespace {

using toolkit::RadioButton;

class RadioButtons : public testing::Test {
 protected:
  RadioButtons() {
    for (RadioButton* button : {&normal, &magic, &unique}) {
      // The pointer is captured by value, since the loop variable is gone by the time a handler
      // runs.
      button->SetOnClick([this, button] { clicked.push_back(button->text().toStdString()); });
    }
    ShowActive(form);
  }

  // Wide radio buttons take a click only near their indicator.
  static void ClickIndicator(RadioButton& button) {
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(6, button.height() / 2));
  }

  // The control that Tab reaches from `from`, or Shift+Tab when `backwards`.
  static QWidget* TabFrom(QWidget& from, bool backwards = false) {
    from.setFocus();
    QTest::keyClick(&from, Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
    return QApplication::focusWidget();
  }

  // Comes before the controls because members are destroyed in reverse order: each control goes
  // before the parent it was given.
  toolkit::Form form;
  toolkit::EditBox before{&form, 8, 8, 100};
  toolkit::Panel panel{&form, 488, 344, 185, 81};
  RadioButton normal{&panel, 8, 8, 57, "Normal"};
  RadioButton magic{&panel, 8, 32, 57, "Magic"};
  RadioButton unique{&panel, 8, 56, 57, "Unique"};
  toolkit::EditBox after{&panel, 64, 48, 113};
  std::vector<std::string> clicked;
};

TEST_F(RadioButtons, TheGroupStartsWithNoneSelected) {
  EXPECT_FALSE(normal.Checked());
  EXPECT_FALSE(magic.Checked());
  EXPECT_FALSE(unique.Checked());
}

TEST_F(RadioButtons, TheHandlerRunsWhenAButtonBecomesSelectedByTheUser) {
  // The second click meets a button already selected and adds no entry, so three clicks leave two
  // captions.
  ClickIndicator(magic);
  ClickIndicator(magic);
  ClickIndicator(normal);
  EXPECT_TRUE(normal.Checked());
  EXPECT_FALSE(magic.Checked());
  EXPECT_EQ(clicked, (std::vector<std::string>{"Magic", "Normal"}));
}

TEST_F(RadioButtons, TheHandlerRunsWhenAButtonBecomesSelectedByCode) {
  unique.SetChecked(true);
  unique.SetChecked(true);
  magic.SetChecked(true);
  EXPECT_FALSE(unique.Checked());
  EXPECT_EQ(clicked, (std::vector<std::string>{"Unique", "Magic"}));
}

TEST_F(RadioButtons, CodeCanClearTheGroup) {
  magic.SetChecked(true);
  // Clearing runs no handler: the list below holds "Magic" once, from the selection before.
  magic.SetChecked(false);
  EXPECT_FALSE(normal.Checked() || magic.Checked() || unique.Checked());
  ClickIndicator(unique);
  EXPECT_TRUE(unique.Checked());
  EXPECT_EQ(clicked, (std::vector<std::string>{"Magic", "Unique"}));
}

TEST_F(RadioButtons, SelectingByCodeHandsAnExceptionToTheCaller) {
  magic.SetOnClick([] { throw std::runtime_error("stopped"); });
  EXPECT_THROW(magic.SetChecked(true), std::runtime_error);
  // The selection is made by the time the handler throws, and the exception does not undo it.
  EXPECT_TRUE(magic.Checked());
}

TEST_F(RadioButtons, TabReachesTheSelectedButtonAndTheFirstWhileNoneIs) {
  EXPECT_EQ(TabFrom(before), &normal);
  EXPECT_EQ(TabFrom(after, true), &normal);
  unique.SetChecked(true);
  EXPECT_EQ(TabFrom(before), &unique);
  EXPECT_EQ(TabFrom(after, true), &unique);
  EXPECT_EQ(TabFrom(unique), &after);
  ClickIndicator(magic);
  EXPECT_EQ(TabFrom(before), &magic);
  // With the group cleared, Tab goes back to the first button, not to the one last selected.
  magic.SetChecked(false);
  EXPECT_EQ(TabFrom(before), &normal);
}

TEST_F(RadioButtons, TheArrowKeysMoveWithinTheGroup) {
  // Focus that moves away from the selected button takes the selection with it, as on the desktop.
  magic.SetChecked(true);
  magic.setFocus();
  QTest::keyClick(&magic, Qt::Key_Down);
  EXPECT_TRUE(unique.hasFocus());
  EXPECT_TRUE(unique.Checked());
  QTest::keyClick(&unique, Qt::Key_Up);
  // Sent to `magic` because the Up before it moved focus and selection there from `unique`. The
  // selection by code and the three key presses account for the four captions expected below.
  QTest::keyClick(&magic, Qt::Key_Up);
  EXPECT_TRUE(normal.hasFocus());
  EXPECT_TRUE(normal.Checked());
  EXPECT_EQ(clicked, (std::vector<std::string>{"Magic", "Unique", "Magic", "Normal"}));
  EXPECT_EQ(TabFrom(before), &normal);
}

}  // namespace
