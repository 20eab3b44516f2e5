// The main window's controls as a user meets them: the wheel and the keys over the drop-down boxes,
// their lists, Tab into the quality buttons, and the limits of the name boxes.

#include <QAbstractItemView>
#include <QClipboard>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>

#include "support/active_window.h"
#include "window_fixture.h"

using namespace kelvorn;

namespace {

// Takes the place of a short entry in the catalogue, so that one unique name is far wider than the
// box that shows it.
constexpr char longUniqueName[] = "05 - The Undead Crown of the Long Forgotten King";

// An item with a graphic from the middle of its list, a magic one, so no unique number shown.
void FillMagicItem(RecordView& record) {
  record.SetValue(FieldId::Graphic, 0x45);
  record.SetByte(FieldId::Quality, 1);
  record.SetValue(FieldId::ItemType, 3);
  record.SetValue(FieldId::Prefix, 7);
}

// Notches of the wheel with the pointer over the control, delivered as the desktop delivers them:
// to the window, which hands them to the control under the pointer. Positive notches turn
// towards the user, to the next entry.
void TurnWheel(QWidget& control, int notches) {
  QWidget* window = control.window();
  const QPointF at = control.mapTo(window, control.rect().center());
  // Qt counts 120 for one notch and takes a turn away from the user as positive, so the sign is
  // reversed here: one notch towards the user is -120.
  QWheelEvent wheel(at, window->mapToGlobal(at), {}, QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  // An event built in code does not carry Qt's mark for events from the window system; this sets
  // it.
  QSpontaneKeyEvent::setSpontaneous(&wheel);
  QApplication::instance()->notify(window->windowHandle(), &wheel);
}

class ControlsInMainWindow : public WindowTest {
 protected:
  void SetUp() override {
    // The long name has to be in the catalogue before Start reads it. The entry "05 - *5" must
    // exist, since the place that find returns is written to directly.
    std::vector<std::string> catalogue = StandardCatalogue();
    *std::find(catalogue.begin(), catalogue.end(), "05 - *5") = longUniqueName;
    Start(&catalogue);
    ShowActive(*Form1);
  }

  // Saves the document and reads the file back, so the tests check what was written, not what the
  // window shows. The bytes sit in a member that outlives the call and is overwritten by the next
  // one, so values of an earlier save have to be read before saving again.
  RecordView Saved(const std::string& name) {
    const std::string path = folder.File(name);
    Save(path);
    const std::vector<std::uint8_t> file = TempFolder::Read(path);
    EXPECT_EQ(file.size(), RecordSize);
    // A wrong size is reported above without ending the test; the smaller count keeps the copy
    // inside both buffers.
    std::copy_n(file.begin(), std::min(file.size(), RecordSize), savedBytes_.begin());
    return RecordView(savedBytes_, ItemFormat::Hif);
  }

  // The control that Tab (or Shift+Tab) reaches from `from`.
  static QWidget* TabFrom(QWidget* from, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    from->setFocus();
    QTest::keyClick(from, Qt::Key_Tab, modifiers);
    return QApplication::focusWidget();
  }

 private:
  ItemRecord savedBytes_{};
};

TEST_F(ControlsInMainWindow, TheWheelOverABoxWithoutTheFocusChangesNothing) {
  const std::string item = WriteItem("magic.hif", ItemFormat::Hif, FillMagicItem);
  Load(item);
  // The focus rests in a name box, so none of the drop-down boxes has it when the wheel turns.
  Form1->Edit24->setFocus();
  for (const CatalogueList list :
       {CatalogueList::EquipPlace, CatalogueList::ItemClass, CatalogueList::Graphic, CatalogueList::Prefix,
        CatalogueList::Suffix, CatalogueList::MagicStuff, CatalogueList::Spell, CatalogueList::MagicSpec1,
        CatalogueList::MagicSpec2, CatalogueList::CombatSpec, CatalogueList::AddDamageKind, CatalogueList::ItemType,
        CatalogueList::UniqueNumber}) {
    toolkit::ComboBox* box = Form1->ComboBoxOf(list);
    const std::string shown = box->Text();
    TurnWheel(*box, 1);
    EXPECT_EQ(box->Text(), shown) << box->objectName().toStdString();
    EXPECT_TRUE(Form1->Edit24->hasFocus()) << box->objectName().toStdString();
  }
  // A step in the unique box would have selected RadioButton3, so this shows that no such step
  // took place.
  EXPECT_TRUE(Form1->RadioButton2->Checked());
  const std::string copy = folder.File("copy.hif");
  Save(copy);
  // Compares whole files, which also catches a changed value that no box shows.
  EXPECT_EQ(TempFolder::Read(copy), TempFolder::Read(item));
}

TEST_F(ControlsInMainWindow, TheWheelAndTheArrowKeysOverAFocusedBoxStepFromTheEntryShown) {
  Load(WriteItem("magic.hif", ItemFormat::Hif, FillMagicItem));
  toolkit::ComboBox* graphic = Form1->ComboBox3;
  EXPECT_EQ(graphic->Text(), "45 - line 122");
  graphic->setFocus();
  TurnWheel(*graphic, 1);
  EXPECT_EQ(graphic->Text(), "46 - line 123");
  EXPECT_EQ(Saved("a.hif").Value(FieldId::Graphic), 0x46);
  // From 46 the wheel goes back to 45 and the Up key to 44; the Down key then returns to 45, the
  // value saved below.
  TurnWheel(*graphic, -1);
  QTest::keyClick(graphic, Qt::Key_Up);
  EXPECT_EQ(graphic->Text(), "44 - line 121");
  QTest::keyClick(graphic, Qt::Key_Down);
  EXPECT_EQ(Saved("b.hif").Value(FieldId::Graphic), 0x45);

  // Stepping is the user's choice of an entry: in the unique box it selects "Unique". The text
  // "00 - None" is no entry of this catalogue's list, so the first step goes to the first entry.
  toolkit::ComboBox* unique = Form1->ComboBox13;
  unique->setFocus();
  TurnWheel(*unique, 1);
  EXPECT_EQ(unique->Text(), "00 - *0");
  EXPECT_TRUE(Form1->RadioButton3->Checked());
  TurnWheel(*unique, 1);
  EXPECT_EQ(unique->Text(), "01 - *1");
  const RecordView saved = Saved("c.hif");
  // Both steps reach the file: the number is that of the second entry, and the quality has gone
  // from 1 to 2 without a click on the button.
  EXPECT_EQ(saved.Value(FieldId::UniqueNumber), 1);
  EXPECT_EQ(saved.Byte(FieldId::Quality), 2);
}

TEST_F(ControlsInMainWindow, AListOpensAtTheEntryShown) {
  Load(WriteItem("magic.hif", ItemFormat::Hif, FillMagicItem));
  toolkit::ComboBox* graphic = Form1->ComboBox3;
  graphic->setFocus();
  QTest::keyClick(graphic, Qt::Key_F4);
  QAbstractItemView* list = graphic->view();
  ASSERT_TRUE(list->isVisible());
  // The row equals the value, 69, because the graphics list starts at 0 and leaves no number out
  // up to there.
  EXPECT_EQ(list->currentIndex().row(), 0x45);
  // Being current is not enough: the whole row must lie within the visible part, so the list has
  // to have scrolled down to it.
  EXPECT_TRUE(list->viewport()->rect().contains(list->visualRect(list->currentIndex())));
  QTest::keyClick(list, Qt::Key_Escape);
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(graphic->Text(), "45 - line 122");
}

TEST_F(ControlsInMainWindow, TheUniqueListIsAsWideAsItsLongestNameAndTheBoxKeepsItsSize) {
  Load(WriteItem("magic.hif", ItemFormat::Hif, FillMagicItem));
  toolkit::ComboBox* unique = Form1->ComboBox13;
  unique->showPopup();
  QAbstractItemView* list = unique->view();
  // Measured in the list's own font, against the viewport, which leaves out the frame and any
  // scroll bar.
  EXPECT_GE(list->viewport()->width(), list->fontMetrics().horizontalAdvance(longUniqueName));
  EXPECT_EQ(unique->geometry(), QRect(64, 48, 113, 21));
  unique->hidePopup();
}

TEST_F(ControlsInMainWindow, TabReachesTheSelectedQualityButton) {
  EXPECT_EQ(TabFrom(Form1->ComboBox12), Form1->RadioButton1);  // none selected yet
  Load(WriteItem("magic.hif", ItemFormat::Hif, FillMagicItem));
  EXPECT_EQ(TabFrom(Form1->ComboBox12), Form1->RadioButton2);
  EXPECT_EQ(TabFrom(Form1->ComboBox13, Qt::ShiftModifier), Form1->RadioButton2);
  // Tab leaves the group from the selected button and does not stop at RadioButton3.
  EXPECT_EQ(TabFrom(Form1->RadioButton2), Form1->ComboBox13);

  Form1->RadioButton2->setFocus();
  // The arrow moves the selection along with the focus, so the next Tab into the group lands on
  // RadioButton3.
  QTest::keyClick(Form1->RadioButton2, Qt::Key_Down);
  EXPECT_TRUE(Form1->RadioButton3->hasFocus());
  EXPECT_TRUE(Form1->RadioButton3->Checked());
  EXPECT_EQ(TabFrom(Form1->ComboBox12), Form1->RadioButton3);
}

TEST_F(ControlsInMainWindow, ALoadedNameOf64CharactersCanShrinkButNotGrow) {
  // Fills every byte of the field, which makes the name one character longer than typing can make
  // it.
  NameBytes full;
  full.fill('N');
  Load(WriteItem("long.hif", ItemFormat::Hif, [&](RecordView& record) {
    record.SetNameField(FieldId::Name, full);
    record.SetNameField(FieldId::IdentifiedName, full);
  }));
  for (toolkit::EditBox* name : {Form1->Edit24, Form1->Edit25}) {
    ASSERT_EQ(name->Text(), std::string(64, 'N'));
    name->setFocus();
    QTest::keyClick(name, Qt::Key_End);
    QTest::keyClick(name, Qt::Key_Backspace);
    // Backspace has left 63 characters, and at that length the "x" is refused. After one more
    // Backspace there are 62, so of "xy" the "x" goes in and the "y" does not.
    QTest::keyClicks(name, "x");
    EXPECT_EQ(name->Text(), std::string(63, 'N')) << name->objectName().toStdString();
    QTest::keyClick(name, Qt::Key_Backspace);
    QTest::keyClicks(name, "xy");
    EXPECT_EQ(name->Text(), std::string(62, 'N') + "x") << name->objectName().toStdString();
  }
  EXPECT_EQ(ReadName(Saved("a.hif").NameField(FieldId::Name)), std::string(62, 'N') + "x");
}

TEST_F(ControlsInMainWindow, ALongPasteIntoANameKeepsItsFirst63Characters) {
  Load(WriteItem("a.hif", ItemFormat::Hif,
                 [](RecordView& record) { record.SetNameField(FieldId::Name, StoreName("Short Sword")); }));
  std::string pasted;
  // A repeating alphabet, not a single letter, shows which characters were kept: the first 63 end
  // in K, since 62 % 26 is 10.
  for (int i = 0; i < 100; ++i) pasted += static_cast<char>('A' + i % 26);
  QApplication::clipboard()->setText(QString::fromStdString(pasted));
  Form1->Edit25->setFocus();
  // Selects the old name first, so that the paste replaces it and is not added to it.
  QTest::keyClick(Form1->Edit25, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(Form1->Edit25, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Form1->Edit25->Text(), pasted.substr(0, 63));
  EXPECT_EQ(ReadName(Saved("b.hif").NameField(FieldId::Name)), pasted.substr(0, 63));
}

}  // namespace
