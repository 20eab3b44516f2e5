/*
 * Builds real toolkit windows and reads back from Qt what they made of a size, place, caption, key
 * or hint. Handlers that throw are paired with a ScriptedMessages object, declared first, which
 * records the error boxes they cause. Tests of ShowModal set up DuringNextModal before the call,
 * because ShowModal blocks until the window closes; the callback checks the open window and then
 * closes it. Sizes come in two kinds: the outer size counts a frame of 8 by 27 pixels, the client
 * size does not.
 */
#include <QHelpEvent>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <QWindow>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "support/qt_printers.h"
#include "support/active_window.h"
#include "support/modal.h"
#include "support/scripted_messages.h"
#include "toolkit/buttons.h"
#include "toolkit/edit_box.h"
#include "toolkit/form.h"
#include "toolkit/frames.h"
#include "toolkit/label.h"
#include "toolkit/window_places.h"
#include "support/temp_folder.h"

using namespace kelvorn;

namespace {

using toolkit::Form;

TEST(Forms, AnOuterSizeLeavesTheClientAreaInsideTheUsualFrame) {
  Form main;
  main.SetOuterSize(695, 556);
  // The frame takes 8 pixels of the width and 27 of the height: 695 - 8 = 687 and 556 - 27 = 529.
  // A client size is taken as given.
  EXPECT_EQ(main.size(), QSize(687, 529));
  Form about;
  about.SetClientSize(441, 253);
  EXPECT_EQ(about.size(), QSize(441, 253));
}

TEST(Forms, AreCentredOnTheScreenFrameIncluded) {
  Form form;
  form.SetOuterSize(290, 116);
  form.CenterOnScreen();
  // The window is not shown yet and has no real frame to measure, so the outer rectangle is made
  // from pos(), which in Qt is the frame's corner, and the outer size asked for.
  const QRect outer(form.pos(), QSize(290, 116));
  const QPoint offset = outer.center() - form.screen()->availableGeometry().center();
  // QRect::center() rounds to whole pixels, so one pixel off in one direction is still centred.
  EXPECT_LE(offset.manhattanLength(), 1) << offset.x() << ", " << offset.y();
}

TEST(Forms, StandBesideAnotherWindowOnTheScreen) {
  Form main;
  main.SetOuterSize(300, 200);
  Form side;
  side.SetOuterSize(200, 200);
  const QRect screen = main.screen()->availableGeometry();
  // Adds the frame back to the client size of a window not yet shown: an outer width of 200 is a
  // size of 192, and 192 + 8 gives 200 again.
  const auto outer = [](const Form& form) { return QRect(form.pos(), form.size() + QSize(8, 27)); };

  main.CenterOnScreen();
  ASSERT_GE(screen.right() - outer(main).right(), 200) << "the test needs a screen with room on the right";
  side.PlaceBeside(main);
  // QRect::right() is the last column inside the rectangle, left + width - 1, so a window that
  // touches it without overlap starts at right() + 1.
  EXPECT_EQ(outer(side).left(), outer(main).right() + 1);
  EXPECT_EQ(side.pos().y(), main.pos().y());

  // Puts the main window's last column on the screen's last one, which leaves no room on the
  // right. On a screen 1920 wide from 0, a window of 300 goes to 1919 + 1 - 300 = 1620.
  main.move(screen.right() + 1 - outer(main).width(), screen.top() + 40);
  ASSERT_GE(outer(main).left() - screen.left(), 200) << "the test needs a screen with room on the left";
  side.PlaceBeside(main);
  EXPECT_EQ(outer(side).right() + 1, outer(main).left());
  EXPECT_EQ(side.pos().y(), screen.top() + 40);

  // No room on either side: it covers the other window at the screen's edge, all of it on the screen.
  main.SetOuterSize(screen.width() - 100, screen.height());
  // The main window is 100 narrower than the screen and starts 50 in, so 50 pixels are free on
  // each side, too few for the side window's 200.
  main.move(screen.topLeft() + QPoint(50, 0));
  side.PlaceBeside(main);
  EXPECT_TRUE(screen.contains(outer(side))) << side.pos().x() << ", " << side.pos().y();
}

TEST(Forms, AShortcutRunsItsHandlerGuardedWhereverTheFocusIsInTheWindow) {
  ScriptedMessages messages;
  Form form;
  toolkit::EditBox edit(&form, 8, 8, 100);
  int presses = 0;
  form.AddShortcut(QKeySequence(Qt::Key_F2), [&] {
    // The handler counts before it throws, so a count of 2 also shows that a failure leaves the
    // shortcut working for the next press.
    ++presses;
    throw std::runtime_error("Pressed");
  });
  ShowActive(form);
  edit.setFocus();
  QTest::keyClick(&edit, Qt::Key_F2);
  QTest::keyClick(&form, Qt::Key_F2);
  EXPECT_EQ(presses, 2);
  ASSERT_EQ(messages.Shown().size(), 2u);
  EXPECT_EQ(messages.Shown()[0].text, "Pressed.");
  EXPECT_EQ(edit.text(), "");
}

TEST(Forms, AWindowWithAnOwnerIsATopLevelWindowInFrontOfIt) {
  Form owner;
  Form owned(&owner);
  EXPECT_TRUE(owned.isWindow());
  owner.show();
  owned.show();
  // A widget has no window handle until its native window is made, which show() does; hence both
  // windows are shown before their handles are compared.
  ASSERT_NE(owned.windowHandle(), nullptr);
  EXPECT_EQ(owned.windowHandle()->transientParent(), owner.windowHandle());
}

TEST(Forms, AFixedBorderKeepsTheSize) {
  Form fixed;
  fixed.SetBorder(Form::Border::Fixed);
  fixed.SetClientSize(441, 253);
  EXPECT_EQ(fixed.minimumSize(), QSize(441, 253));
  EXPECT_EQ(fixed.maximumSize(), QSize(441, 253));
  Form sizeable;
  sizeable.SetOuterSize(544, 375);
  // With the border left as it is, the two limits differ, so the user can still resize the window.
  EXPECT_NE(sizeable.minimumSize(), sizeable.maximumSize());
}

TEST(Forms, TitleBarsHaveTheirButtonsOnly) {
  struct Case {
    Form::TitleBar titleBar;
    bool systemMenu, minimize, close;
  };
  for (const Case& c : {Case{Form::TitleBar::MainWindowButtons, true, true, true},
                        Case{Form::TitleBar::NoButtons, false, false, false}}) {
    Form form;
    form.SetTitleBar(c.titleBar);
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_EQ(flags.testFlag(Qt::WindowSystemMenuHint), c.systemMenu);
    EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), c.minimize);
    EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), c.close);
    // No title bar here has a maximize or a help button, so these two flags are checked outside
    // the table.
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
  }
}

TEST(Forms, CaptionsAreFileNameBytes) {
  Form form;
  // The "e" is written \x65 because a hex escape takes in every hex digit after it: "\xA9e" would
  // be read as one number too large for a byte.
  const std::string caption = "Kelvorn v1.5   [ /tmp/\xC3\xA9p\xC3\xA9\x65.hif ]";
  form.SetCaption(caption);
  EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Kelvorn v1.5   [ /tmp/\u00E9p\u00E9\x65.hif ]"));
  EXPECT_EQ(form.Caption(), caption);
  // A lone E9 byte is not valid UTF-8, and QString would turn it into a replacement character.
  // Caption() must therefore give back the bytes it was given, not the window title converted
  // back.
  const std::string notUtf8 = "/tmp/\xE9.hif";
  form.SetCaption(notUtf8);
  EXPECT_EQ(form.Caption(), notUtf8);
}

TEST(Forms, ShowModalRunsTheActivationHandlerOnEveryOpeningAndWaitsForTheClose) {
  Form form;
  int activations = 0;
  form.SetOnActivate([&] {
    EXPECT_TRUE(form.isVisible());
    ++activations;
  });
  for (int opening = 1; opening <= 2; ++opening) {
    // Still false here and set only after ShowModal returns, the flag proves that the call waits
    // while the window is open.
    bool returned = false;
    DuringNextModal modal([&](QWidget& window) {
      EXPECT_EQ(&window, &form);
      EXPECT_EQ(activations, opening);
      EXPECT_FALSE(returned);
      form.Close();
    });
    form.ShowModal();
    returned = true;
    EXPECT_TRUE(modal.Ran());
    EXPECT_FALSE(form.isVisible());
  }
  EXPECT_EQ(activations, 2);
}

TEST(Forms, AFailedActivationShowsTheErrorAndLeavesTheWindowOpen) {
  ScriptedMessages messages;
  Form form;
  // The exception must stop at the form: it becomes an error box, already recorded when the modal
  // callback runs, and ShowModal goes on until the callback closes the window.
  form.SetOnActivate([] { throw std::runtime_error("Cannot open file /tmp/Help.txt"); });
  DuringNextModal modal([&](QWidget&) {
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "Cannot open file /tmp/Help.txt.");
    form.Close();
  });
  form.ShowModal();
  EXPECT_TRUE(modal.Ran());
}

TEST(Forms, AnActivationHandlerMayCloseTheWindowAtOnce) {
  Form form;
  // No modal callback is set up to close the window here, so a Close() lost during activation
  // would leave ShowModal waiting for ever.
  form.SetOnActivate([&] { form.Close(); });
  form.ShowModal();
  EXPECT_FALSE(form.isVisible());
}

// Keeps the places of side windows in a state folder of its own while it lives.
class KeptPlaces {
 public:
  KeptPlaces() {
    const char* state = std::getenv("XDG_STATE_HOME");
    // Copied into a string at once, since the pointer from getenv may no longer be valid after
    // setenv.
    before_ = state ? state : "";
    // Set before keeping is switched on, so that places go to the temporary folder and not to the
    // user's own state folder.
    setenv("XDG_STATE_HOME", folder_.Path().c_str(), 1);
    toolkit::KeepWindowPlaces(true);
  }
  ~KeptPlaces() {
    toolkit::KeepWindowPlaces(false);
    // A variable that was not set comes back as an empty one, which the XDG rules treat as not
    // set.
    setenv("XDG_STATE_HOME", before_.c_str(), 1);
  }
  KeptPlaces(const KeptPlaces&) = delete;
  KeptPlaces& operator=(const KeptPlaces&) = delete;
  std::string PlacesFile() const { return folder_.File("kelvorn/window-places.ini"); }

 private:
  TempFolder folder_;
  std::string before_;
};

TEST(Forms, ASideWindowOpensWhereItWasClosedLastWhileAScreenHoldsThatPlace) {
  const KeptPlaces kept;
  Form main;
  main.SetOuterSize(300, 200);
  main.CenterOnScreen();
  ShowActive(main);
  const QRect screen = main.screen()->availableGeometry();
  // The caption is the name a place is kept under, so it is set before PlaceBeside looks for one.
  const auto sideWindow = [&](Form& side) {
    side.SetCaption("Kept");
    side.SetOuterSize(200, 150);
    side.PlaceBeside(main);
  };
  QRect left;
  {
    Form side;
    sideWindow(side);
    ShowActive(side);
    side.resize(220, 160);
    side.move(screen.topLeft() + QPoint(20, 30));
    // Gives the window system time to report the move and the new size before the geometry is
    // read.
    QTest::qWait(20);
    left = side.frameGeometry();
    side.Close();
  }
  ASSERT_TRUE(std::filesystem::exists(kept.PlacesFile()));
  Form again;
  sideWindow(again);
  // PlaceBeside alone restores the place: this window is never shown, and the 220 by 160 wins over
  // the outer size just set.
  EXPECT_EQ(again.pos(), left.topLeft());
  EXPECT_EQ(again.size(), QSize(220, 160));

  // Once no screen holds the place, it is forgotten: the window opens beside the main window.
  toolkit::RememberPlace("Kept", QRect(screen.right() + 100, screen.top(), 220, 160));
  Form moved;
  sideWindow(moved);
  EXPECT_TRUE(screen.contains(QRect(moved.pos(), moved.size())));
  EXPECT_EQ(toolkit::RecalledPlace("Kept"), std::nullopt);
}

TEST(Forms, EnterClicksOnlyAFocusedButtonAndEscapeClosesAllButTheMainWindow) {
  for (const bool closesOnEscape : {true, false}) {
    Form form;
    form.SetClosesOnEscape(closesOnEscape);
    toolkit::EditBox edit(&form, 8, 8, 100);
    toolkit::Button button(&form, 8, 40, 75, "&Load");
    int clicks = 0;
    button.SetOnClick([&] { ++clicks; });
    ShowActive(form);
    edit.setFocus();
    // Enter in the edit box must not reach the button, as it would in a dialog with a default
    // button.
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(clicks, 0);
    button.setFocus();
    QTest::keyClick(&button, Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
    // Escape with Shift held is another key and closes nothing, even in a form that closes on
    // Escape.
    QTest::keyClick(&edit, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_TRUE(form.isVisible());
    QTest::keyClick(&edit, Qt::Key_Escape);
    EXPECT_EQ(form.isVisible(), !closesOnEscape);
  }
}

// The tool tip the user sees when resting the mouse on the control, or nothing. The event goes up
// to the parents while none of them shows a tip.
QString ShownHint(QWidget& control) {
  // The event is sent by hand, so the test need not move the mouse and wait for Qt's tool tip
  // delay.
  const QPoint middle = control.rect().center();
  QHelpEvent event(QEvent::ToolTip, middle, control.mapToGlobal(middle));
  QApplication::sendEvent(&control, &event);
  // Both conditions count: a tip from an earlier control may still be on the screen when nobody
  // answered this event.
  return event.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST(Forms, TheHintSwitchDecidesForAllButTheAlwaysShownHints) {
  Form form;
  toolkit::EditBox edit(&form, 8, 8, 100);
  toolkit::Label label(&form, 8, 40, "by Drensil ");
  toolkit::Button button(&form, 120, 8, 41, "&Load");
  toolkit::Panel panel(&form, 8, 80, 185, 57);
  // The box sits inside the panel, which has a hint of its own; the box's hint must win over its
  // parent's, also while the panel's is switched off.
  toolkit::CheckBox check(&panel, 8, 8, 97, "Identified");
  form.SetHint(&edit, "Name of identified item");
  form.SetHint(&label, "A remark");
  // The last argument marks a hint as shown whatever the switch says.
  form.SetHint(&button, "Loads HIF or ITM file [alt+L]", true);
  form.SetHint(&panel, "Type of item");
  form.SetHint(&check, "Identified", true);
  form.show();

  struct Expected {
    QString edit, label, button, check, panel;
  };
  const Expected on{"Name of identified item", "A remark", "Loads HIF or ITM file [alt+L]", "Identified",
                    "Type of item"};
  const Expected off{"", "", "Loads HIF or ITM file [alt+L]", "Identified", ""};
  // Ends with a second false, which shows that hints already seen can be switched off again.
  for (const bool show : {false, true, false}) {
    form.SetShowHints(show);
    EXPECT_EQ(form.ShowHints(), show);
    const Expected& expected = show ? on : off;
    EXPECT_EQ(ShownHint(edit), expected.edit);
    EXPECT_EQ(ShownHint(label), expected.label);
    EXPECT_EQ(ShownHint(button), expected.button);
    EXPECT_EQ(ShownHint(check), expected.check);
    EXPECT_EQ(ShownHint(panel), expected.panel);
  }
  // A text changed while hints are off must stay hidden, yet be the one shown once they are on.
  form.SetHint(&edit, "Price of identified item");
  EXPECT_EQ(ShownHint(edit), "");
  form.SetShowHints(true);
  EXPECT_EQ(ShownHint(edit), "Price of identified item");
}

TEST(Forms, TheMarkOfUnsavedChangesLeavesTheCaptionAsItIs) {
  Form form;
  const std::string caption = "Kelvorn v1.5   [ /tmp/odd[*].hif ]";
  form.SetCaption(caption);
  form.SetModified(true);
  EXPECT_TRUE(form.isWindowModified());
  // Neither the doubled "[*]" nor the one added at the end may show up in Caption().
  EXPECT_EQ(form.Caption(), caption);
  // Qt shows "[*]" as the mark; the caption's own is written twice to stay itself.
  EXPECT_EQ(form.windowTitle(), "Kelvorn v1.5   [ /tmp/odd[*][*].hif ][*]");
  form.SetModified(false);
  EXPECT_FALSE(form.isWindowModified());
  EXPECT_EQ(form.windowTitle(), "Kelvorn v1.5   [ /tmp/odd[*][*].hif ]");
}

TEST(Forms, UndoAndRedoKeysReachTheWindowAlsoFromInsideABox) {
  Form form;
  auto* box = new QLineEdit(&form);
  std::vector<std::string> ran;
  form.SetOnUndoRedo([&] { ran.push_back("undo"); }, [&] { ran.push_back("redo"); });
  ShowActive(form);
  // A focused QLineEdit normally claims the undo and redo keys for itself, so the form has to
  // catch them before the box does.
  box->setFocus();
  QTest::keyClicks(box, "abc");
  QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
  // Without Ctrl the key is plain typing. The handlers only record their names, so "abc" stays and
  // becomes "abcz"; an undo by the box would have removed letters.
  QTest::keyClick(box, Qt::Key_Z);
  EXPECT_EQ(ran, (std::vector<std::string>{"undo", "redo", "redo"}));
  EXPECT_EQ(box->text(), "abcz") << "the box's own undo never ran";
}

}  // namespace
