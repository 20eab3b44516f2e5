/*
 * Checks the basic controls of a form: where they sit, how labels and buttons treat an ampersand,
 * and how an edit box applies its rules to what the user enters. The edit box tests share a
 * fixture with one focused box and send it real keys and pastes. The rules for length and capitals
 * bind the user, while text set by code may go beyond the length. Texts pass in and out as bytes
 * in the box's code page, and characters it cannot hold come out as question marks.
 */
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

#include "support/qt_printers.h"
#include "support/active_window.h"
#include "toolkit/buttons.h"
#include "toolkit/combo_box.h"
#include "toolkit/edit_box.h"
#include "toolkit/form.h"
#include "toolkit/frames.h"
#include "toolkit/label.h"

using namespace kelvorn;

namespace {

using namespace toolkit;

// Controls in the panel are placed from its corner: the check box at 8, 8 in a panel at 488, 344
// lands at 496, 352 of the form. Where no height is passed, the control brings its own: 21 for
// boxes, 25 for buttons, 17 for radio buttons and check boxes.
TEST(Controls, SitAtTheirPlacesInTheClientCoordinatesOfTheirParent) {
  Form form;
  Panel panel(&form, 488, 344, 185, 81);
  EditBox edit(&form, 80, 16, 337);
  ComboBox combo(&form, 480, 216, 193);
  Button button(&form, 512, 16, 41, "&Load");
  RadioButton radio(&panel, 8, 32, 57, "Magic");
  CheckBox check(&panel, 8, 8, 97, "Identified");
  ComboBox inPanel(&panel, 64, 48, 113);
  Label wrapped(&form, 8, 8, 265, 39, "Warning !");
  Bevel bevel(&form, 8, 8, 673, 73);

  const std::pair<QWidget*, QRect> cases[] = {
      {&panel, {488, 344, 185, 81}},   {&edit, {80, 16, 337, 21}},   {&combo, {480, 216, 193, 21}},
      {&button, {512, 16, 41, 25}},    {&radio, {496, 376, 57, 17}}, {&check, {496, 352, 97, 17}},
      {&inPanel, {552, 392, 113, 21}}, {&wrapped, {8, 8, 265, 39}},  {&bevel, {8, 8, 673, 73}},
  };
  for (const auto& [control, place] : cases) {
    EXPECT_EQ(QRect(control->mapTo(&form, QPoint(0, 0)), control->size()), place) << place.x() << ", " << place.y();
  }
}

TEST(Controls, ABevelStaysBehindAndLetsClicksThrough) {
  Form form;
  EditBox edit(&form, 80, 16, 337);
  // Made after the edit box, it would lie on top of it in Qt's usual order.
  Bevel bevel(&form, 8, 8, 673, 73);
  EXPECT_EQ(form.childAt(100, 20), &edit);
  // This point is inside the bevel but below the edit box, so it finds no control at all.
  EXPECT_EQ(form.childAt(300, 60), nullptr);
}

// The single ampersand is shown as it is, unlike in a button, where it marks a key.
TEST(Controls, AnAutoSizedLabelFitsItsText) {
  Form form;
  Label label(&form, 8, 24, "Name & Price");
  EXPECT_EQ(label.text(), "Name & Price");
  const int oneLine = label.width();
  EXPECT_GE(oneLine, label.fontMetrics().horizontalAdvance("Name & Price"));
  // A longer text widens the label to the right, and its corner stays in place.
  label.SetText("Name & Price of the identified item");
  EXPECT_GT(label.width(), oneLine);
  EXPECT_EQ(label.pos(), QPoint(8, 24));
}

class EditBoxes : public testing::Test {
 protected:
  EditBoxes() {
    ShowActive(form);
    edit.setFocus();
  }
  Form form;
  EditBox edit{&form, 80, 16, 337};
};

// Seven characters set by code stay although the maximum is 5. Typing adds nothing while the text
// is at or over the maximum, but deleting works, and only below 5 is there room again: with four
// left, y fits and z does not.
TEST_F(EditBoxes, TheMaximumLengthLimitsTypingButNotTextSetByCode) {
  edit.SetMaxLength(5);
  QTest::keyClicks(&edit, "abcdefg");
  EXPECT_EQ(edit.Text(), "abcde");
  const std::string longer(7, 'x');
  edit.SetText(longer);
  EXPECT_EQ(edit.Text(), longer);
  EXPECT_EQ(edit.cursorPosition(), 0);  // shown from its start
  QTest::keyClicks(&edit, "y");
  EXPECT_EQ(edit.Text(), longer);
  QTest::keyClick(&edit, Qt::Key_Delete);
  EXPECT_EQ(edit.Text(), "xxxxxx");
  // Shortened, it may not grow again beyond the maximum.
  QTest::keyClick(&edit, Qt::Key_End);
  QTest::keyClick(&edit, Qt::Key_Backspace);
  QTest::keyClicks(&edit, "yz");
  EXPECT_EQ(edit.Text(), "xxxxx");
  QTest::keyClick(&edit, Qt::Key_Home);
  QTest::keyClick(&edit, Qt::Key_Delete);
  QTest::keyClicks(&edit, "yz");
  EXPECT_EQ(edit.Text(), "yxxxx");
}

// The room is the maximum less what stays after the selection is replaced. For "12345" with two
// characters selected, three stay, so "ab" goes in and gives "1ab45". A text already over the
// maximum takes nothing, unless the selection frees enough.
TEST_F(EditBoxes, APasteKeepsAsMuchOfItsStartAsFits) {
  struct Case {
    std::string before;
    int selectFrom, selectLength;
    std::string pasted, after;
    int cursorAfter;
  };
  const Case cases[] = {
      {"", 0, 0, "abcdefgh", "abcde", 5},      {"12", 1, 0, "abcdefgh", "1abc2", 4},
      {"12345", 0, 5, "abcdefgh", "abcde", 5}, {"12345", 1, 2, "abcdefgh", "1ab45", 3},
      {"12", 2, 0, "ab", "12ab", 4},           {"1234567", 0, 7, "abcdefgh", "abcde", 5},
      {"1234567", 7, 0, "ab", "1234567", 7},
  };
  edit.SetMaxLength(5);
  for (const Case& c : cases) {
    edit.SetText(c.before);
    // With a length of 0 this only places the cursor.
    edit.setSelection(c.selectFrom, c.selectLength);
    QApplication::clipboard()->setText(QString::fromStdString(c.pasted));
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.Text(), c.after) << c.before << " + " << c.pasted;
    EXPECT_EQ(edit.cursorPosition(), c.cursorAfter) << c.before << " + " << c.pasted;
  }
}

TEST_F(EditBoxes, UpperCaseTurnsTypedLettersIntoCapitals) {
  edit.SetUpperCase(true);
  QTest::keyClicks(&edit, "ff0a");
  EXPECT_EQ(edit.Text(), "FF0A");
  // A second box without the rule shows that capitals are a setting of one box and not of all.
  EditBox plain(&form, 8, 48, 100);
  plain.setFocus();
  QTest::keyClicks(&plain, "ff0a");
  EXPECT_EQ(plain.Text(), "ff0a");
}

// The entered text is what the last edit would have given without the rules. Typed key by key, the
// earlier letters are already capitals and only the refused d stays as typed, hence "ABCd"; a
// paste is one edit, so all of "wxyz" is kept. Text set by code clears both.
TEST_F(EditBoxes, TellWhatTheUserEnteredBeforeTheirRulesChangedIt) {
  edit.SetUpperCase(true);
  edit.SetMaxLength(3);
  edit.SetText("X");
  EXPECT_FALSE(edit.Typed());
  EXPECT_EQ(edit.EnteredText(), "X");
  QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(&edit, "abcd");
  EXPECT_EQ(edit.Text(), "ABC");
  EXPECT_EQ(edit.EnteredText(), "ABCd");
  EXPECT_TRUE(edit.Typed());
  QApplication::clipboard()->setText("wxyz");
  QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit.Text(), "WXY");
  EXPECT_EQ(edit.EnteredText(), "wxyz");
  edit.SetText("ABC");
  EXPECT_FALSE(edit.Typed());
  EXPECT_EQ(edit.EnteredText(), "ABC");
}

// A change of code page keeps the characters and alters only the bytes they are read as: U+0160 is
// 8A in both pages, but U+00F5 is missing from the second and becomes a question mark.
TEST_F(EditBoxes, TextsAreBytesInTheirCodePage) {
  edit.SetText("\x8A\xF5");
  EXPECT_EQ(edit.text(), QString::fromUtf8("\u0160\u00F5"));
  edit.SetCodePage(CodePage::EastEuropean1250);
  EXPECT_EQ(edit.Text(), "\x8A?");
}

TEST_F(EditBoxes, CountTheCharactersTheirCodePageCannotHold) {
  edit.setText(QString::fromUtf8("\u0141\u00F3d\u017A ?\U0001F600"));
  // The literal is split because a d straight after F3 would be read as one more hex digit.
  EXPECT_EQ(edit.Text(),
            "?\xF3"
            "d? ??");
  // The first and fourth characters and the emoji cannot be held; the question mark that was
  // really entered does not count. The other code page holds the two letters, which leaves the
  // emoji.
  EXPECT_EQ(edit.UnheldCharacters(), 3);
  edit.SetCodePage(CodePage::EastEuropean1250);
  EXPECT_EQ(edit.UnheldCharacters(), 1);
  edit.SetText("plain ?");
  EXPECT_EQ(edit.UnheldCharacters(), 0);
}

TEST(Buttons, AnAmpersandMakesTheAcceleratorAndADoubleOneShowsItself) {
  Form form;
  Button load(&form, 8, 8, 41, "&Load");
  Button saveExit(&form, 8, 40, 193, "&Save && Exit");
  int loads = 0, saves = 0;
  load.SetOnClick([&] { ++loads; });
  saveExit.SetOnClick([&] { ++saves; });
  ShowActive(form);
  QTest::keyClick(&form, Qt::Key_L, Qt::AltModifier);
  QTest::keyClick(&form, Qt::Key_S, Qt::AltModifier);
  // The doubled ampersand is shown as a character and gives no key, so Alt+E must not save.
  QTest::keyClick(&form, Qt::Key_E, Qt::AltModifier);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(QKeySequence::mnemonic(saveExit.text()), QKeySequence(Qt::ALT | Qt::Key_S));
  // A new caption brings its own key, and the click handler stays.
  saveExit.SetCaption("Hi&nts on");
  QTest::keyClick(&form, Qt::Key_N, Qt::AltModifier);
  EXPECT_EQ(saves, 2);
}

}  // namespace
