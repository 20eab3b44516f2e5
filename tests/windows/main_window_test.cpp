// The main window itself: its controls, hints, the unique box and the quality buttons.

#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include "window_fixture.h"
#include "windows/window_title.h"

using namespace kelvorn;

namespace {

class MainWindow : public WindowTest {};

// Needs no window, so it is a plain TEST without the fixture.
TEST(MainWindowCaption, NamesTheWholePath) {
  EXPECT_EQ(window_title::CaptionFor("/items/ring.itm"), "Kelvorn v1.5   [ /items/ring.itm ]");
}

TEST_F(MainWindow, StartsWithItsTitleAndTheControlsWhereTheyBelong) {
  EXPECT_EQ(Form1->Caption(), "Kelvorn v1.5");
  EXPECT_EQ(Form1->size(), QSize(695 - 8, 556 - 27));
  // Positions are relative to each control's parent. ComboBox13 at 64, 48 sits inside Panel1, so
  // it lies at 488 + 64 = 552 and 344 + 48 = 392 in the coordinates Panel1 itself uses.
  const std::tuple<QWidget*, QRect> places[] = {
      {Form1->Edit24, {80, 16, 337, 21}},      {Form1->BitBtn1, {512, 16, 41, 25}},
      {Form1->Edit29, {64, 464, 33, 21}},      {Form1->Edit37, {352, 216, 57, 21}},
      {Form1->ComboBox4, {288, 296, 385, 21}}, {Form1->Panel1, {488, 344, 185, 81}},
      {Form1->ComboBox13, {64, 48, 113, 21}},  {Form1->RadioButton3, {8, 56, 57, 17}},
      {Form1->CheckBox2, {8, 32, 97, 17}},
  };
  for (const auto& [control, place] : places)
    EXPECT_EQ(control->geometry(), place) << control->objectName().toStdString();
  EXPECT_EQ(Form1->ComboBox13->parentWidget(), Form1->Panel1);
  // No quality is chosen until an item is loaded.
  EXPECT_FALSE(Form1->RadioButton1->Checked() || Form1->RadioButton2->Checked() || Form1->RadioButton3->Checked());
  EXPECT_EQ(Form1->HelpFilePath, folder.File("Help.txt"));
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(MainWindow, TabOrderFollowsTheDesignersPositions) {
  const std::vector<QWidget*> expected = {Form1->Edit24,  Form1->Edit30,  Form1->Edit25,  Form1->Edit31, Form1->BitBtn1,
                                          Form1->BitBtn2, Form1->Button1, Form1->Button2, Form1->Edit9};
  QWidget* at = Form1->Edit24;
  for (std::size_t i = 1; i < expected.size(); ++i) {
    // Steps once before testing the policy, or the walk would stay on the control it has just
    // checked. The loop below then passes over widgets the Tab key does not stop at.
    at = at->nextInFocusChain();
    while (!(at->focusPolicy() & Qt::TabFocus)) at = at->nextInFocusChain();
    EXPECT_EQ(at, expected[i]) << i;
  }
}

TEST_F(MainWindow, TheHintSwitchSparesTheControlsThatAlwaysShowTheirHint) {
  // Sends the tooltip event directly instead of waiting for the mouse to rest. The accepted flag
  // is checked too, because a tip from an earlier control may still be visible.
  const auto hintShown = [](QWidget* control) {
    QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), control->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(control, &event);
    return event.isAccepted() && QToolTip::isVisible() && !QToolTip::text().isEmpty();
  };
  Form1->show();
  EXPECT_TRUE(hintShown(Form1->Edit9));
  Form1->Button4->click();
  // The label names what the next click will do, so it reads "on" while the hints are off.
  EXPECT_EQ(Form1->Button4->text(), "Hi&nts on");
  EXPECT_FALSE(hintShown(Form1->Edit9));
  EXPECT_FALSE(hintShown(Form1->CreditLabel));
  for (QWidget* always : std::vector<QWidget*>{Form1->BitBtn1, Form1->BitBtn2, Form1->Button1, Form1->Button2,
                                               Form1->CheckBox1, Form1->CheckBox2, Form1->ComboBox13}) {
    EXPECT_TRUE(hintShown(always)) << always->objectName().toStdString();
  }
  Form1->Button4->click();
  EXPECT_EQ(Form1->Button4->text(), "Hi&nts off");
  EXPECT_TRUE(hintShown(Form1->Edit9));
  // The tip belongs to the whole application and would otherwise stay up into the next test.
  QToolTip::hideText();
}

TEST_F(MainWindow, ChoosingAUniqueItemSelectsUniqueAndNormalOrMagicResetIt) {
  Load(WriteItem("a.hif", ItemFormat::Hif, [](RecordView& record) { record.SetByte(FieldId::Quality, 0); }));
  EXPECT_TRUE(Form1->RadioButton1->Checked());
  Form1->show();
  Form1->ComboBox13->setFocus();
  // A key typed by the user counts as a choice and selects the third button, even though the item
  // was loaded as quality 0.
  QTest::keyClicks(Form1->ComboBox13, "0");
  EXPECT_TRUE(Form1->RadioButton3->Checked());

  // Clicking "Magic" resets the box; clicking it again while selected changes nothing.
  QTest::mouseClick(Form1->RadioButton2, Qt::LeftButton, {}, QPoint(6, 8));
  EXPECT_TRUE(Form1->RadioButton2->Checked());
  EXPECT_EQ(Form1->ComboBox13->Text(), "00 - None");
  // Moves the box away from "00 - None", so that a wrong reset by the second click would be seen.
  Form1->ComboBox13->SetText("05 - *5");
  EXPECT_TRUE(Form1->RadioButton2->Checked());  // text set by code is no choice
  QTest::mouseClick(Form1->RadioButton2, Qt::LeftButton, {}, QPoint(6, 8));
  EXPECT_EQ(Form1->ComboBox13->Text(), "05 - *5");
  // A real change of quality, from the second button to the first, so the box is reset again.
  QTest::mouseClick(Form1->RadioButton1, Qt::LeftButton, {}, QPoint(6, 8));
  EXPECT_EQ(Form1->ComboBox13->Text(), "00 - None");
}

TEST_F(MainWindow, ExitClosesTheWindow) {
  // Shown first, as a window never shown would pass the last check without the button doing
  // anything.
  Form1->show();
  Form1->Button2->click();
  EXPECT_FALSE(Form1->isVisible());
}

}  // namespace
