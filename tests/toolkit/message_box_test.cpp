/*
 * Tests message boxes on two levels. The MessageBoxes tests keep a ScriptedMessages object, which
 * records each message as kind, title and text instead of showing it. The QtMessageBoxes tests
 * take the driver away with SetMessageDriver(nullptr), so that a real QMessageBox opens, and put
 * the previous one back at the end. A real box blocks its caller, so DuringNextModal is set up
 * before the call, and its callback must answer or close the box for the call to return.
 */
#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "support/modal.h"
#include "support/qt_printers.h"
#include "support/scripted_messages.h"
#include "toolkit/application.h"
#include "toolkit/buttons.h"
#include "toolkit/form.h"
#include "toolkit/handler.h"

namespace {

using toolkit::Message;
using toolkit::MessageKind;

// GoogleTest builds a new fixture for each test, so every test sets the title itself and finds
// only its own messages in Shown().
class MessageBoxes : public testing::Test {
 protected:
  MessageBoxes() { toolkit::SetApplicationTitle("Kelvorn v1.5"); }
  ScriptedMessages messages;
};

TEST(ErrorBoxText, GetsAFullStopWhenTheLastByteComesAfterOne) {
  // A full stop is added when the last byte is greater than "." (46). "t" (116) and "/" (47) get
  // one; ")" (41), "!" (33), "-" (45) and "." itself do not. As a signed char, E9 would be -23 and
  // wrongly miss its stop. An empty text has no last byte and stays empty.
  const std::pair<std::string, std::string> cases[] = {
      {"Cannot open file Data.txt", "Cannot open file Data.txt."},
      {"Cannot open file ", "Cannot open file "},  // a blank comes before "."
      {"List index out of bounds (20)", "List index out of bounds (20)"},
      {"Disk full.", "Disk full."},
      {"Not ITM or HIF file !", "Not ITM or HIF file !"},
      {"a-", "a-"},
      {"dir/", "dir/."},
      {"caf\xE9", "caf\xE9."},  // bytes above 127 count as unsigned
      {"", ""},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(toolkit::ErrorBoxText(text), shown) << text;
}

TEST_F(MessageBoxes, CarryTheApplicationTitleAndTheirKind) {
  toolkit::ShowMessage("Not ITM or HIF file !");
  toolkit::ShowError("File not found");
  EXPECT_EQ(messages.Shown(), (std::vector<Message>{{MessageKind::Plain, "Kelvorn v1.5", "Not ITM or HIF file !"},
                                                    {MessageKind::Error, "Kelvorn v1.5", "File not found."}}));
}

TEST_F(MessageBoxes, TheGuardShowsWhatAHandlerThrows) {
  toolkit::RunGuarded([] { throw std::runtime_error("Cannot open file Data.txt"); });
  // An int is no std::exception and carries no text, so the guard shows a general one.
  toolkit::RunGuarded([] { throw 42; });
  toolkit::RunGuarded([] {});
  // An empty handler is allowed and, like one that returns normally, shows nothing: the list below
  // has two entries for four calls.
  toolkit::RunGuarded(nullptr);
  EXPECT_EQ(messages.Shown(), (std::vector<Message>{{MessageKind::Error, "Kelvorn v1.5", "Cannot open file Data.txt."},
                                                    {MessageKind::Error, "Kelvorn v1.5", "Unexpected error."}}));
}

TEST_F(MessageBoxes, AThrowingClickHandlerShowsTheErrorBoxEachTime) {
  toolkit::Form form;
  toolkit::Button button(&form, 8, 8, 75, "&Load");
  int clicks = 0;
  button.SetOnClick([&] {
    ++clicks;
    // The guard has to stop this before it reaches Qt, whose signals and slots do not support
    // exceptions passing through. The text ends in ")", so it gets no full stop.
    throw std::runtime_error("List index out of bounds (20)");
  });
  button.click();
  button.click();
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(messages.Shown(),
            (std::vector<Message>(2, {MessageKind::Error, "Kelvorn v1.5", "List index out of bounds (20)"})));
}

TEST(QtMessageBoxes, ShowTheTitleTheIconAndOneOkButton) {
  toolkit::SetApplicationTitle("Kelvorn v1.5");
  // The old driver is kept because the setting outlives the test: left at null, later tests would
  // open real boxes.
  toolkit::MessageDriver* const previous = toolkit::SetMessageDriver(nullptr);
  struct Case {
    void (*show)(const std::string&);
    QMessageBox::Icon icon;
    QString text;
  };
  // Both functions get the same text below. ShowMessage shows it as it is, while ShowError adds
  // the full stop.
  for (const Case& c : {Case{toolkit::ShowMessage, QMessageBox::NoIcon, "File not found"},
                        Case{toolkit::ShowError, QMessageBox::Critical, "File not found."}}) {
    DuringNextModal modal([&](QWidget& window) {
      auto* box = qobject_cast<QMessageBox*>(&window);
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->windowTitle(), "Kelvorn v1.5");
      EXPECT_EQ(box->icon(), c.icon);
      EXPECT_EQ(box->text(), c.text);
      // An ASSERT, not an EXPECT, because the next lines take the first button without asking
      // whether there is one.
      ASSERT_EQ(box->buttons().size(), 1);
      EXPECT_EQ(box->standardButton(box->buttons()[0]), QMessageBox::Ok);
      // The click ends the box's own event loop; without it show() would not return.
      box->buttons()[0]->click();
    });
    c.show("File not found");
    EXPECT_TRUE(modal.Ran());
  }
  toolkit::SetMessageDriver(previous);
}

// Enter presses the default button, and closing the box answers as Escape does: both say No, so
// that no key the user did not mean replaces a file.
TEST(QtMessageBoxes, TheQuestionAsksYesOrNoAndAnswersNoUnlessYesIsChosen) {
  toolkit::SetApplicationTitle("Kelvorn v1.5");
  toolkit::MessageDriver* const previous = toolkit::SetMessageDriver(nullptr);
  enum class Answer { Yes, No, Enter, Close };
  for (const Answer answer : {Answer::Yes, Answer::No, Answer::Enter, Answer::Close}) {
    DuringNextModal modal([&](QWidget& window) {
      auto* box = qobject_cast<QMessageBox*>(&window);
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->windowTitle(), "Kelvorn v1.5");
      EXPECT_EQ(box->icon(), QMessageBox::Question);
      EXPECT_EQ(box->text(), "Replace it?");
      EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
      // Enter presses this button, so the case Enter below has to give the same answer as No.
      EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
      switch (answer) {
        case Answer::Yes: box->button(QMessageBox::Yes)->click(); break;
        case Answer::No: box->button(QMessageBox::No)->click(); break;
        case Answer::Enter: QTest::keyClick(box, Qt::Key_Return); break;
        case Answer::Close: box->close(); break;
      }
    });
    // Only Yes expects true; No, Enter and Close each expect false. The number printed on a
    // failure is the position in Answer, from 0 for Yes to 3 for Close.
    EXPECT_EQ(toolkit::AskYesNo("Replace it?"), answer == Answer::Yes) << static_cast<int>(answer);
    EXPECT_TRUE(modal.Ran());
  }
  toolkit::SetMessageDriver(previous);
}

// A box answers its buttons' access keys with a click that shows itself first, a moment later.
void PressAccessKey(QMessageBox& box, Qt::Key key) {
  QTest::keyClick(&box, key);
  // Waits in steps of 10 ms, which also run the event loop the delayed click needs, and stops as
  // soon as the box is gone. After 10000 ms it gives up, so a key that does nothing cannot hold it
  // for ever.
  for (int waited = 0; box.isVisible() && waited < 10000; waited += 10) QTest::qWait(10);
}

// Save is the default, as the desktop's editors have it; Escape and closing the box keep the edits.
TEST(QtMessageBoxes, TheQuestionToSaveOffersSaveDiscardAndCancel) {
  toolkit::SetApplicationTitle("Kelvorn v1.5");
  toolkit::MessageDriver* const previous = toolkit::SetMessageDriver(nullptr);
  using toolkit::SaveAnswer;
  // Each case pairs a way to answer with the result it must give. Every lambda has a type of its
  // own, so std::function is what lets them share one array. Here Enter means Save, unlike in the
  // yes-or-no question, and the letters D and S work without Alt.
  const std::pair<std::function<void(QMessageBox&)>, SaveAnswer> cases[] = {
      {[](QMessageBox& box) { box.button(QMessageBox::Save)->click(); }, SaveAnswer::Save},
      {[](QMessageBox& box) { box.button(QMessageBox::Discard)->click(); }, SaveAnswer::Discard},
      {[](QMessageBox& box) { box.button(QMessageBox::Cancel)->click(); }, SaveAnswer::Cancel},
      {[](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, SaveAnswer::Save},
      {[](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, SaveAnswer::Cancel},
      {[](QMessageBox& box) { PressAccessKey(box, Qt::Key_D); }, SaveAnswer::Discard},
      {[](QMessageBox& box) { PressAccessKey(box, Qt::Key_S); }, SaveAnswer::Save},
      {[](QMessageBox& box) { box.close(); }, SaveAnswer::Cancel},
  };
  for (const auto& [answer, expected] : cases) {
    DuringNextModal modal([&](QWidget& window) {
      auto* box = qobject_cast<QMessageBox*>(&window);
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->windowTitle(), "Kelvorn v1.5");
      EXPECT_EQ(box->icon(), QMessageBox::Question);
      EXPECT_EQ(box->text(), "Save changes to SWORD.HIF?");
      EXPECT_EQ(box->standardButtons(), QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
      // Runs after the checks, because it closes the box they look at.
      answer(*box);
    });
    // The value comes back only once the callback has closed the box, so by then modal.Ran() is
    // settled too.
    EXPECT_EQ(toolkit::AskSaveChanges("Save changes to SWORD.HIF?"), expected);
    EXPECT_TRUE(modal.Ran());
  }
  toolkit::SetMessageDriver(previous);
}

}  // namespace
