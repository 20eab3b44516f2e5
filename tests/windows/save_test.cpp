// Saving an item: what each control stores, the unchanged round trip, and the failure paths.

#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>

#include "window_fixture.h"

#include "items/encodings.h"
#include "support/field_text_cases.h"
#include "support/file_bytes.h"

using namespace kelvorn;

namespace {

// Checks what the main window writes when an item is saved, and what it leaves alone when a save
// fails. Most tests take the same path: an item file is written to a temporary folder and loaded
// into Form1, its controls are changed, and the save's bytes, messages and caption are compared
// with what is expected. Messages and dialogs are recorded instead of shown, so an answer or a
// cancel has to be queued before the step that asks for it, and old messages cleared before the
// next check. The last test runs a shared table of texts through the controls, once for each
// format.
std::vector<int> WordBytes(const std::vector<std::uint8_t>& file, std::size_t offset) {
  return {file[offset], file[offset + 1], file[offset + 2], file[offset + 3]};
}

// An item whose every shown value comes back unchanged, with arbitrary bytes in the raw fields.
void FillRoundTrip(RecordView& record) {
  // The raw fields get -977, -1954, -2931 and so on, a new value for each, so that bytes saved
  // into the wrong field do not go unnoticed.
  int seed = 1;
  for (const RecordField& field : RecordFields()) {
    // Some fields exist in one format only, so the record is asked before a field is set.
    if (field.id != FieldId::Unknown0 && field.name.substr(0, 7) == "Unknown" && record.Has(field.id)) {
      record.SetValue(field.id, seed++ * -977);
    }
  }
  record.SetValue(FieldId::Unknown0, -1);
  record.SetValue(record.Format() == ItemFormat::Hif ? FieldId::HifOnly396 : FieldId::ItmOnly28, 0x12345678);
  record.SetNameField(FieldId::Name, StoreName("Short Sword"));
  // Bytes outside ASCII have to survive the way into the box's text and back.
  record.SetNameField(FieldId::IdentifiedName, StoreName(std::string(63, '\xE9')));
  record.SetByte(FieldId::Quality, 2);
  record.SetWord(FieldId::Identified, 1);
  record.SetWord(FieldId::UseAllowed, 1);
  record.SetValue(FieldId::StrRequired, 250);
  record.SetValue(FieldId::Price, -123456);
  record.SetValue(FieldId::TransferCode, 0x9C);
  record.SetValue(FieldId::SpellLevel, 200);
  // Mana and Life are stored in 64ths while their boxes take whole numbers, so only multiples of
  // 64 can come back unchanged: -1024 in the box is -65536 in the file.
  record.SetWord(FieldId::Mana, -1024 * 64);
  record.SetWord(FieldId::Life, 1023 * 64);
  record.SetValue(FieldId::Graphic, 0xE2);
  record.SetValue(FieldId::Spell, 0x33);
  record.SetValue(FieldId::ItemType, 0x0F);
  record.SetValue(FieldId::UniqueNumber, 0x6D);
  record.SetValue(FieldId::Prefix, 0xFF);
  record.SetValue(FieldId::MagicSpec1, 0x80);
}

class Saving : public WindowTest {};

TEST_F(Saving, AnItemSavedUnchangedIsTheSameFileInBothFormats) {
  for (const auto& [name, format] : {std::pair{"in.hif", ItemFormat::Hif}, std::pair{"in.itm", ItemFormat::Itm}}) {
    const std::string original = WriteItem(name, format, FillRoundTrip);
    Load(original);
    const std::string copy = folder.File(std::string("copy-") + name);
    Save(copy);
    // The text after << is built only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(messages.Shown().empty()) << MessageTexts().front();
    EXPECT_EQ(TempFolder::Read(copy), TempFolder::Read(original)) << name;
    EXPECT_EQ(Form1->Caption(), "Kelvorn v1.5   [ " + copy + " ]");
  }
}

TEST_F(Saving, EditsLandInTheirBytes) {
  Load(WriteItem("a.hif", ItemFormat::Hif));
  Form1->Edit19->SetText("-5");
  Form1->Edit20->SetText("7");
  Form1->Edit2->SetText("300");
  Form1->Edit29->SetText("-3");
  Form1->Edit26->SetText("1F");
  Form1->Edit24->SetText("Edited");
  Form1->ComboBox10->SetText("");
  Form1->ComboBox10->setFocus();
  // Typed key by key into the focused box, so that its handling of real keystrokes is part of the
  // test.
  QTest::keyClicks(Form1->ComboBox10, "1f - x");
  Form1->ComboBox3->SetText("");
  Form1->RadioButton2->SetChecked(true);
  Form1->CheckBox2->SetChecked(true);
  const std::string path = folder.File("b.hif");
  Save(path);

  const auto file = TempFolder::Read(path);
  // Stops the test on a short file, because the checks below index it directly, as far as byte
  // 388.
  ASSERT_EQ(file.size(), 400u);
  // -5 * 64 is -320, or 0xFFFFFEC0, stored with the lowest byte first. Life below is 7 * 64 = 448,
  // or 0x1C0.
  EXPECT_EQ(WordBytes(file, 312), (std::vector<int>{0xC0, 0xFE, 0xFF, 0xFF}));  // Mana
  EXPECT_EQ(WordBytes(file, 316), (std::vector<int>{0xC0, 0x01, 0x00, 0x00}));  // Life
  // Only the low byte of a number too large for its field is kept: 300 - 256 = 44. In the same way
  // -3 becomes 256 - 3 = 253 below.
  EXPECT_EQ(file[380], 44);                                                     // StrRequired
  EXPECT_EQ(file[332], 253);                                                    // SpellLevel
  EXPECT_EQ(file[388], 0x1F);                                                   // TransferCode
  // The code typed as 1f is stored as 0x0F, not as 0x1F, although the box goes on showing 1f.
  EXPECT_EQ(file[247], 15);                                                     // AddDamageKind
  EXPECT_EQ(WordBytes(file, 220), (std::vector<int>{0, 0, 0, 0}));              // Graphic, cleared
  EXPECT_EQ(file[88], 1);                                                       // Quality
  EXPECT_EQ(file[384], 1);                                                      // UseAllowed
  // The length of 7 takes in the zero byte after the six letters, so the end of the stored name is
  // checked too.
  EXPECT_EQ(std::string(file.begin() + 153, file.begin() + 160), std::string("Edited\0", 7));
  // The window keeps what the user typed.
  EXPECT_EQ(Form1->Edit2->Text(), "300");
  EXPECT_EQ(Form1->ComboBox10->Text(), "1f - x");
}

TEST_F(Saving, AnInvalidNumberStopsTheSaveThere) {
  const std::string loaded = WriteItem("a.itm", ItemFormat::Itm);
  Load(loaded);
  Form1->Edit2->SetText("77");
  Form1->Edit9->SetText("12x");
  Form1->Edit30->SetText("5");
  Save(folder.File("b.itm"));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"'12x' is not a valid integer value."});
  EXPECT_FALSE(std::filesystem::exists(folder.File("b.itm")));
  EXPECT_EQ(Form1->Caption(), "Kelvorn v1.5   [ " + loaded + " ]");
  const RecordView record = Form1->Document.Current();
  EXPECT_EQ(record.Value(FieldId::StrRequired), 77);  // each edit is the item's as it is made
  // The price was typed after the invalid text, so one bad box stops the save but does not hold
  // back edits made in the others.
  EXPECT_EQ(record.Value(FieldId::Price), 5);
  EXPECT_EQ(Form1->Edit9->Text(), "12x");
  EXPECT_TRUE(Form1->HasUnsavedChanges());
}

TEST_F(Saving, RightAfterStartTheEmptyBoxesStopTheSave) {
  Save(folder.File("new.itm"));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"'' is not a valid integer value."});
  EXPECT_EQ(folder.Names().size(), 2u);  // the catalogue and the help only
}

TEST_F(Saving, AfterANameThatIsNoItemNameNothingIsWrittenAndTheUserIsTold) {
  Load(WriteItem("a.hif", ItemFormat::Hif));
  Load(folder.WriteText("ITEM.TXT", "x"));
  const ItemRecord before = Form1->Document.Record(ItemFormat::Hif);
  Form1->Edit2->SetText("9");
  // The new name ends in .hif, yet the save is refused, because the name loaded last gave the
  // window no item format. The expected messages are therefore two, one from the load and one from
  // this save, and the 9 typed above does not reach the record.
  Save(folder.File("b.hif"));
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Not ITM or HIF file !", "Not ITM or HIF file !"}));
  EXPECT_FALSE(std::filesystem::exists(folder.File("b.hif")));
  EXPECT_EQ(Form1->Document.Record(ItemFormat::Hif), before);
  // Even a refused name becomes the one that the save dialog proposes.
  EXPECT_EQ(dialogs.Asked().back().fileName, folder.File("ITEM.TXT"));
}

TEST_F(Saving, AWriteErrorIsShownAndKeepsTheCaption) {
  const std::string loaded = WriteItem("a.hif", ItemFormat::Hif);
  Load(loaded);
  Form1->Edit2->SetText("5");
  // There is no folder named gone, so the file cannot be created.
  Save(folder.File("gone/b.hif"));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Invalid filename."});
  EXPECT_EQ(Form1->Caption(), "Kelvorn v1.5   [ " + loaded + " ]");
  EXPECT_EQ(Form1->Document.Current().Value(FieldId::StrRequired), 5);
}

// Another program saves the file: as most do, a new file renamed over it, or new bytes written into
// it, its time of writing set apart from the load's as a later write's would be.
void SaveElsewhere(const TempFolder& folder, const std::string& name, bool renamedOver) {
  const std::string path = folder.File(name);
  if (renamedOver) {
    folder.Write(name + ".new", Pattern(400, 77));
    // The rename puts a different file under the same name, whereas the write below changes the
    // contents of the file that was loaded.
    std::filesystem::rename(path + ".new", path);
    return;
  }
  folder.Write(name, Pattern(400, 78));
  // The entries are the times of access and of modification. The new bytes have the length of a
  // HIF item, so the size gives nothing away, and a write this soon after the load could carry the
  // same time as the loaded file. A fixed time makes the two differ on each run.
  const timespec times[2] = {{946684800, 0}, {946684800, 0}};
  ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

TEST_F(Saving, AFileChangedOnDiskSinceItWasLoadedIsReplacedOnlyWhenTheUserSaysSo) {
  const std::string path = WriteItem("a.hif", ItemFormat::Hif);
  const std::vector<toolkit::Message> question{
      {toolkit::MessageKind::Question, "Kelvorn v1.5", window_texts::changedOnDisk}};
  for (const bool renamedOver : {true, false}) {
    Load(path);
    Form1->Edit2->SetText("5");
    SaveElsewhere(folder, "a.hif", renamedOver);
    // Read after the other program's write, to prove that answering no leaves that program's bytes
    // in place.
    const auto theirs = TempFolder::Read(path);

    messages.AnswerNext(false);
    Save(path);
    EXPECT_EQ(messages.Shown(), question) << renamedOver;
    EXPECT_EQ(TempFolder::Read(path), theirs) << renamedOver;
    messages.Clear();

    // Refusing does not settle the matter: the file still differs from the one loaded, so the next
    // save has to ask again.
    messages.AnswerNext(true);
    Save(path);
    EXPECT_EQ(messages.Shown(), question) << renamedOver;
    EXPECT_EQ(TempFolder::Read(path).at(380), 5) << renamedOver;
    messages.Clear();

    // The file is the window's own save now.
    Save(path);
    EXPECT_TRUE(messages.Shown().empty()) << renamedOver;
  }
}

TEST_F(Saving, AnUnchangedFileOrAnotherNameIsSavedWithoutAQuestion) {
  const std::string path = WriteItem("a.hif", ItemFormat::Hif);
  Load(path);
  Save(path);
  Save(path);
  // Only the file about to be written matters, so a change to a.hif raises no question when the
  // item is saved as b.hif.
  SaveElsewhere(folder, "a.hif", true);
  Save(folder.File("b.hif"));
  EXPECT_TRUE(messages.Shown().empty()) << MessageTexts().front();
  EXPECT_TRUE(std::filesystem::exists(folder.File("b.hif")));
}

TEST_F(Saving, TheDialogProposesTheLoadedFileWithTheFilterOfItsFormat) {
  dialogs.CancelNext();
  Form1->BitBtn2->click();
  EXPECT_EQ(dialogs.Asked().at(0).title, "Save HIF or ITM file");
  EXPECT_EQ(dialogs.Asked().at(0).filter, "HellFire Item File (HIF)|*.hif|Diablo Item File (ITM)|*.itm");
  EXPECT_EQ(dialogs.Asked().at(0).fileName, "");
  EXPECT_EQ(dialogs.Asked().at(0).mode, toolkit::FileDialogMode::Save);

  const std::string loaded = WriteItem("a.itm", ItemFormat::Itm);
  Load(loaded);
  dialogs.CancelNext();
  Form1->BitBtn2->click();
  EXPECT_EQ(dialogs.Asked().back().fileName, loaded);
  EXPECT_EQ(dialogs.Asked().back().filter, "Diablo Item File (ITM)|*.itm");
  EXPECT_EQ(folder.Names().size(), 3u);  // cancelling writes nothing
}

}  // namespace

namespace {

// Puts a UTF-8 text into the control that edits the field, as a user would leave it: a box is given
// the characters, so that it applies its own rules to them.
void SetControlText(FieldId field, const std::string& text) {
  switch (FieldOf(field).kind) {
    case FieldKind::Quality:
      // All three are cleared first, so that a text that names no quality leaves none of them
      // chosen.
      for (toolkit::RadioButton* button : {Form1->RadioButton1, Form1->RadioButton2, Form1->RadioButton3}) {
        button->SetChecked(false);
      }
      if (const auto quality = QualityOfName(text)) {
        toolkit::RadioButton* const buttons[] = {Form1->RadioButton1, Form1->RadioButton2, Form1->RadioButton3};
        // The quality's number is the index here, so the buttons have to stand in the order of the
        // enum's values.
        buttons[static_cast<int>(*quality)]->SetChecked(true);
      }
      return;
    // The text "1" ticks the box and other text clears it. A flag other than Identified goes to
    // CheckBox2, so a third flag would need a case of its own.
    case FieldKind::Flag:
      (field == FieldId::Identified ? Form1->CheckBox1 : Form1->CheckBox2)->SetChecked(text == "1");
      return;
    case FieldKind::CatalogueCode:
      Form1->ComboBoxOf(*ListOfField(field))->setEditText(QString::fromStdString(text));
      return;
    default: Form1->EditBoxOf(field)->setText(QString::fromStdString(text));
  }
}

TEST_F(Saving, EachTextStoresWhatTheCoreStores) {
  for (const ItemFormat format : {ItemFormat::Hif, ItemFormat::Itm}) {
    const std::string item = WriteItem(format == ItemFormat::Hif ? "a.hif" : "a.itm", format);
    for (const FieldTextCase& c : FieldTextCases()) {
      const std::string name = FieldOf(c.field).name.data();
      // The case before may have left an edit, and loading over it asks whether to save. The
      // answer is queued only when that question will come, so that none is left over for a later
      // one.
      if (Form1->HasUnsavedChanges()) messages.AnswerSaveNext(toolkit::SaveAnswer::Discard);
      Load(item);
      messages.Clear();
      SetControlText(c.field, c.text);
      // The name has no extension, so the layout checked below comes from the format of the loaded
      // item.
      const std::string saved = folder.File("saved");
      // A file left by the case before would make a refused save look like a written one. Removing
      // a file that is not there is no error.
      std::filesystem::remove(saved);
      Save(saved);
      if (c.error.empty()) {
        ASSERT_TRUE(messages.Shown().empty()) << name << ": " << MessageTexts().front();
        const auto file = TempFolder::Read(saved);
        // The offset is empty for a field that the format lacks, so a case that expects bytes
        // needs a field present in both formats.
        const std::size_t at = *OffsetOf(c.field, format);
        EXPECT_EQ(std::string(file.begin() + at, file.begin() + at + FieldOf(c.field).size), c.bytes)
            << name << " '" << c.text << "'";
      } else {
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{toolkit::ErrorBoxText(c.error)}) << name;
        EXPECT_FALSE(std::filesystem::exists(saved)) << name;
        messages.Clear();
      }
    }
  }
}

}  // namespace
