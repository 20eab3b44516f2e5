// The "What changed" window (F5): the fields that differ from the file, live, with their bytes on
// demand, putting them back as steps; and the notes of typed texts that store something else, there
// and on the item card.

#include <QClipboard>
#include <QTest>

#include "windows/ItemCardWindow.h"
#include "windows/WhatChangedWindow.h"
#include "support/active_window.h"
#include "window_fixture.h"

using namespace kelvorn;

namespace {

// Each test drives the real main window and reads the change list or the notes back as plain
// strings, through Lines and NotesOf.
class WhatChanged : public WindowTest {
 protected:
  // Leaves one loaded item with only a price and a name set, so every other field starts at zero,
  // and opens the window by its key.
  void LoadAndOpen() {
    Load(WriteItem("a.hif", ItemFormat::Hif, [](RecordView& item) {
      item.SetValue(FieldId::Price, 100);
      item.SetNameField(FieldId::IdentifiedName, StoreName("Blade"));
    }));
    ShowActive(*Form1);
    QTest::keyClick(Form1, Qt::Key_F5);
    ASSERT_NE(ChangesWindow, nullptr);
    ASSERT_TRUE(ChangesWindow->isVisible());
  }
  static std::vector<std::string> Lines() {
    // Pending events run first, so that the list is read after any refresh the last edit left
    // waiting in the queue.
    QApplication::processEvents();
    std::vector<std::string> lines;
    for (int i = 0; i < ChangesWindow->Changes->Count(); ++i) lines.push_back(ChangesWindow->Changes->ItemText(i));
    return lines;
  }
  static std::string NotesOf(const toolkit::TextViewer* viewer) {
    QApplication::processEvents();
    return viewer->toPlainText().toStdString();
  }
};

TEST_F(WhatChanged, ShowsEachFieldThenAndNowByItsLabelAndItsBytesOnDemand) {
  LoadAndOpen();
  // An unchanged item still gives one line, this sentence, so a count of 1 does not by itself mean
  // one changed field.
  EXPECT_EQ(Lines(), std::vector<std::string>{"Nothing has changed since the item was loaded or saved."});
  EXPECT_FALSE(ChangesWindow->RevertAllButton->isEnabled());
  Form1->Edit30->SetText("250");
  Form1->Edit24->SetText("Edge");
  // The price was edited first, yet the name comes first: the lines do not follow the order of the
  // edits.
  EXPECT_EQ(Lines(),
            (std::vector<std::string>{"Name & Price: \"Blade\" -> \"Edge\"", "Price of identified item: 100 -> 250"}));
  ChangesWindow->BytesBox->click();
  // The bytes are the four of the stored number, lowest first: 100 is 64 hexadecimal and 250 is
  // FA.
  EXPECT_EQ(Lines().at(1), "Price of identified item: 100 -> 250   [64 00 00 00 -> FA 00 00 00]");
  QTest::keyClick(Form1, Qt::Key_F5);
  EXPECT_FALSE(ChangesWindow->isVisible());
}

TEST_F(WhatChanged, RevertFieldAndRevertAllAreStepsThatUndoTakesBack) {
  LoadAndOpen();
  Form1->Edit30->SetText("250");
  Form1->Document.CloseStep();
  Form1->Edit2->SetText("7");
  // Called only for the events it processes: the list must hold both changed fields before its
  // second row is looked up and clicked.
  Lines();
  toolkit::ListBox* list = ChangesWindow->Changes;
  EXPECT_FALSE(ChangesWindow->RevertFieldButton->isEnabled()) << "no line chosen";
  // The click goes to the viewport, because that is where an item view takes its mouse events and
  // what visualItemRect measures from.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(1)).center());  // Str required
  ChangesWindow->RevertFieldButton->click();
  EXPECT_EQ(Form1->Edit2->Text(), "0");
  EXPECT_EQ(Lines(), std::vector<std::string>{"Price of identified item: 100 -> 250"});
  ChangesWindow->RevertAllButton->click();
  EXPECT_EQ(Form1->Edit30->Text(), "100");
  // With both fields back at their loaded values the window counts as unmodified, although there
  // are still steps to undo.
  EXPECT_FALSE(Form1->isWindowModified());
  // The first undo takes back the revert of everything (price 100 to 250), the second the revert
  // of the one field (0 to 7), which leaves both edits listed again.
  Form1->UndoEdit();
  EXPECT_EQ(Form1->Edit30->Text(), "250");
  Form1->UndoEdit();
  EXPECT_EQ(Form1->Edit2->Text(), "7");
  EXPECT_EQ(Lines().size(), 2u);
}

TEST_F(WhatChanged, ATypedTextThatStoresSomethingElseIsNotedThereAndOnTheCard) {
  LoadAndOpen();
  QTest::keyClick(Form1, Qt::Key_F2);
  ASSERT_TRUE(CardWindow->isVisible());
  Form1->ComboBox12->setEditText("1");
  // One byte holds the value, so 300 keeps only 300 - 256 = 44.
  Form1->Edit2->SetText("300");
  const std::string typeNote =
      "Type \"1\" stores 0F (a code is its first two characters in upper-case hexadecimal; write 01 or $1)";
  const std::string notes = NotesOf(ChangesWindow->Notes);
  EXPECT_NE(notes.find(typeNote), std::string::npos) << notes;
  EXPECT_NE(notes.find("Str required \"300\" stores 44"), std::string::npos) << notes;
  const std::string card = NotesOf(CardWindow->Notes);
  // Position 0 means that the card's notes open with this one, behind its bullet.
  EXPECT_EQ(card.find("\u2022 " + typeNote), 0u) << card;
  // The box cuts a pasted name and makes a code's letters capitals: the note says so, as set does.
  Form1->Edit24->setFocus();
  QApplication::clipboard()->setText(QString(70, QLatin1Char('n')));
  // Selecting everything first makes the paste replace the old name instead of adding to it.
  QTest::keyClick(Form1->Edit24, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(Form1->Edit24, Qt::Key_V, Qt::ControlModifier);
  Form1->Edit26->setFocus();
  QTest::keyClick(Form1->Edit26, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(Form1->Edit26, "1f");
  const std::string cut = NotesOf(ChangesWindow->Notes);
  EXPECT_NE(cut.find("Name & Price \"" + std::string(70, 'n') + "\" stores \"" + std::string(63, 'n') +
                     "\" (the field keeps its first 63 characters)"),
            std::string::npos)
      << cut;
  EXPECT_NE(cut.find("Trance (h) \"1f\" stores 1F (letters become capitals"), std::string::npos) << cut;
  // Pasted in the middle, the box keeps what fits there: the note tells the text the item holds.
  Form1->Edit24->SetText(std::string(60, 'a'));
  Form1->Edit24->setFocus();
  Form1->Edit24->setCursorPosition(30);
  QApplication::clipboard()->setText(QStringLiteral("bbbbbb"));
  QTest::keyClick(Form1->Edit24, Qt::Key_V, Qt::ControlModifier);
  // The box has room for 63 characters and 60 are taken, so three of the six pasted letters stay,
  // while the note quotes all 66 as the typed text.
  const std::string kept = std::string(30, 'a') + "bbb" + std::string(30, 'a');
  EXPECT_EQ(Form1->Edit24->Text(), kept);
  const std::string middle = NotesOf(ChangesWindow->Notes);
  EXPECT_NE(middle.find("\"" + std::string(30, 'a') + "bbbbbb" + std::string(30, 'a') + "\" stores \"" + kept + "\""),
            std::string::npos)
      << middle;
  // The last check wants no note at all, so these two boxes must hold texts that fit again, as
  // well as the two set below.
  Form1->Edit24->SetText("Blade");
  Form1->Edit26->SetText("00");

  // A text that says what it stores has no note.
  Form1->ComboBox12->setEditText("01");
  Form1->Edit2->SetText("30");
  EXPECT_EQ(NotesOf(ChangesWindow->Notes), "Every text typed stores what it says.");
}

}  // namespace
