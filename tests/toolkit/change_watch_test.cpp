/*
 * Checks that a watch over a form's controls answers their changes once per turn of the event
 * loop, however many changes came before. The fixture builds one form with each kind of control
 * and a watch whose handler counts its calls. A test makes a change, then turns the loop and takes
 * the count. Other tests type into the boxes, close a second window, nest one form in another and
 * let the handler throw.
 */
#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "support/active_window.h"
#include "support/scripted_messages.h"
#include "toolkit/buttons.h"
#include "toolkit/change_watch.h"
#include "toolkit/combo_box.h"
#include "toolkit/edit_box.h"
#include "toolkit/form.h"
#include "toolkit/frames.h"

using namespace kelvorn;

namespace {

using namespace toolkit;

class ChangeWatches : public testing::Test {
 protected:
  // Runs after the members below are built, so the form already has all its controls when the
  // watch looks for them.
  ChangeWatches() { watch.WatchControlsOf(form); }

  // The calls of the handler once the event loop has turned.
  int CallsAfterTheTurn() {
    QCoreApplication::processEvents();
    // Takes the count and resets it to 0, so that each check starts afresh.
    return std::exchange(calls, 0);
  }

  Form form;
  EditBox edit{&form, 8, 8, 100};
  ComboBox combo{&form, 8, 40, 100};
  Panel panel{&form, 8, 72, 185, 81};
  RadioButton first{&panel, 8, 8, 57, "Normal"};
  RadioButton second{&panel, 8, 32, 57, "Magic"};
  CheckBox check{&panel, 8, 56, 97, "Identified"};
  Button button{&form, 120, 8, 41, "&Load"};
  int calls = 0;
  ChangeWatch watch{&form, [this] { ++calls; }};
};

// Each change starts from the state the one before it left, so their order matters: the radio
// buttons are checked in turn, and the last entry unchecks the box an earlier one checked. That
// last entry sets 20 texts and still expects one call.
TEST_F(ChangeWatches, AnswerEveryKindOfChangeOnceAtTheNextTurn) {
  const std::function<void()> changes[] = {
      [&] { edit.SetText("12"); },
      [&] { combo.SetText("05 - x"); },
      [&] {
        combo.AddItems({"00 - a", "01 - b"});
        combo.setCurrentIndex(1);
      },
      [&] { first.SetChecked(true); },
      [&] { second.SetChecked(true); },
      [&] { check.SetChecked(true); },
      [&] { watch.Request(); },
      // A command that sets many texts.
      [&] {
        for (int i = 0; i < 20; ++i) edit.SetText(std::to_string(i));
        check.SetChecked(false);
      },
  };
  int index = 0;
  for (const auto& change : changes) {
    change();
    EXPECT_EQ(calls, 0) << "change " << index << " was answered before the turn";
    EXPECT_EQ(CallsAfterTheTurn(), 1) << "change " << index;
    ++index;
  }
  button.click();
  edit.SetText(edit.Text());
  EXPECT_EQ(CallsAfterTheTurn(), 0) << "neither a click nor a text set to itself is a change";
}

TEST_F(ChangeWatches, AnswerTypingAndAWindowClosing) {
  ShowActive(form);
  edit.setFocus();
  QTest::keyClicks(&edit, "7");
  EXPECT_EQ(CallsAfterTheTurn(), 1);
  combo.setFocus();
  QTest::keyClicks(&combo, "a");
  EXPECT_EQ(CallsAfterTheTurn(), 1);

  // Showing the watched window is no change; only its closing is.
  Form other;
  watch.WatchClosingOf(other);
  other.show();
  EXPECT_EQ(CallsAfterTheTurn(), 0);
  other.Close();
  EXPECT_EQ(CallsAfterTheTurn(), 1);
}

// The inner form has the watched window as its parent, so a plain walk through all the children
// would reach its edit box too. Only the window's own box may count.
TEST(ChangeWatchesOfAWindow, LeaveOutTheWindowsItOwns) {
  Form window;
  EditBox own(&window, 8, 8, 100);
  Form owned(&window);
  EditBox ownedEdit(&owned, 8, 8, 100);
  int calls = 0;
  ChangeWatch watch(&window, [&] { ++calls; });
  watch.WatchControlsOf(window);
  ownedEdit.SetText("1");
  QCoreApplication::processEvents();
  EXPECT_EQ(calls, 0);
  own.SetText("1");
  QCoreApplication::processEvents();
  EXPECT_EQ(calls, 1);
}

// The exception thrown in the handler ends as one message to the user, its text closed with a full
// stop.
TEST_F(ChangeWatches, AFailingHandlerShowsItsError) {
  ScriptedMessages messages;
  ChangeWatch failing(&form, [] { throw std::runtime_error("Not drawn"); });
  failing.Request();
  QCoreApplication::processEvents();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Not drawn.");
}

}  // namespace
