// The "Item card" window: opened with F2 beside the main window, it follows every edit there from
// the item's record and what the main window learnt of each control as it stored the edit, never
// changing the record, and saves the card as a picture.

#include <algorithm>

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QSignalBlocker>
#include <QTest>
#include <QTimer>

#include "windows/Convert.h"
#include "windows/ItemCardWindow.h"
#include "windows/Nepoznati.h"
#include "windows/main_window_picture.h"
#include "windows/main_window_words.h"
#include "cards/card_note_cases.h"
#include "catalogue/catalogue.h"
#include "game/item_maker.h"
#include "items/encodings.h"
#include "support/active_window.h"
#include "support/qt_printers.h"
#include "window_fixture.h"

using namespace kelvorn;

namespace {

class ItemCard : public WindowTest {
 protected:
  // An identified magic sword of Diablo, with one power.
  std::string MagicSword() {
    return WriteItem("sword.itm", ItemFormat::Itm, [](RecordView& item) {
      item.SetWord(FieldId::Identified, 1);
      item.SetByte(FieldId::Quality, 1);
      item.SetNameField(FieldId::Name, StoreName("Short Sword"));
      item.SetNameField(FieldId::IdentifiedName, StoreName("Short Sword of Aim"));
      item.SetByte(FieldId::ItemClass, 1);
      item.SetWord(FieldId::MinDamage, 2);
      item.SetWord(FieldId::MaxDamage, 6);
      item.SetWord(FieldId::Durability, 20);
      item.SetWord(FieldId::MaxDurability, 20);
      // Prefix 0x00 prints the chance to hit, so the card shows the 25 below and not the 40. The
      // damage value waits for a test that changes the prefix to 02. Suffix 0xFF adds no line.
      item.SetByte(FieldId::Prefix, 0x00);
      item.SetWord(FieldId::PctToHit, 25);
      item.SetWord(FieldId::PctDamage, 40);
      item.SetByte(FieldId::Suffix, 0xFF);
    });
  }

  // An identified unique staff of Hellfire with charges and a prefix: more lines than the game's box
  // holds.
  std::string CrowdedUniqueStaff() {
    return WriteItem("staff.hif", ItemFormat::Hif, [](RecordView& item) {
      item.SetWord(FieldId::Identified, 1);
      item.SetByte(FieldId::Quality, 2);
      item.SetNameField(FieldId::IdentifiedName, StoreName("Staff of the Test"));
      item.SetByte(FieldId::ItemClass, 1);
      item.SetWord(FieldId::MinDamage, 2);
      item.SetWord(FieldId::MaxDamage, 4);
      // A maximum of 255 is shown as "Indestructible" instead of as numbers.
      item.SetWord(FieldId::MaxDurability, 255);
      // With this misc id the card prints the charges, 30/40 here.
      item.SetByte(FieldId::MagicStuff, 0x17);
      item.SetWord(FieldId::Charges, 30);
      item.SetWord(FieldId::MaxCharges, 40);
      item.SetByte(FieldId::Prefix, 0x02);
      item.SetWord(FieldId::PctDamage, 50);
      item.SetByte(FieldId::Suffix, 0xFF);
      // This requirement is the line that finds no room in the box.
      item.SetByte(FieldId::StrRequired, 25);
      item.SetWord(FieldId::UniqueNumber, 0);
    });
  }

  // The key goes to a box in the active main window, as it would for a user, so the window is
  // shown and the focus set before F2 is sent.
  void LoadAndOpen(const std::string& path) {
    Load(path);
    ShowActive(*Form1);
    Form1->Edit24->setFocus();
    QTest::keyClick(Form1->Edit24, Qt::Key_F2);
    ASSERT_TRUE(CardWindow->isVisible());
  }

  // Types the text over the box's text, as the user does.
  static void TypeOver(QWidget* box, const QString& text) {
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    for (const QChar character : text) {
      QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
    // Lets work queued by the typing finish, so that the caller can read the card at once.
    QApplication::processEvents();
  }

  static std::vector<std::string> InfoBoxTexts() {
    std::vector<std::string> texts{CardWindow->Boxes.NameLine->Text()};
    for (const toolkit::CentredLine* line : CardWindow->Boxes.ShownLines) {
      if (line->isVisibleTo(CardWindow)) texts.push_back(line->Text());
    }
    return texts;
  }

  static std::string NotesText() { return CardWindow->Notes->toPlainText().toStdString(); }

  // The notes one by one, without their bullets; a list's lines, indented under the note's words,
  // are the note's, each after a line break.
  static std::vector<std::string> NoteLines() {
    const std::string bullet = "\u2022 ";
    const std::string listIndent = "    ";
    std::vector<std::string> notes;
    const std::string text = NotesText();
    for (std::size_t from = 0; from < text.size();) {
      const std::size_t end = std::min(text.find('\n', from), text.size());
      std::string line = text.substr(from, end - from);
      from = end + 1;
      if (!notes.empty() && line.rfind(listIndent, 0) == 0) {
        notes.back() += "\n" + line.substr(listIndent.size());
        continue;
      }
      if (line.rfind(bullet, 0) == 0) line.erase(0, bullet.size());
      notes.push_back(line);
    }
    return notes;
  }

  // The notes without the one on what a multiplayer game rebuilds of the item: the items set up by
  // hand here are none that a game made, so a rebuild changes them all (TransferCode 0 is the
  // game's gold). That note is read on an item the game drew (below).
  static std::vector<std::string> NoteLinesBesidesRebuild() {
    std::vector<std::string> notes = NoteLines();
    notes.erase(std::remove_if(notes.begin(), notes.end(),
                               [](const std::string& note) { return note.rfind(rebuildNoteStart, 0) == 0; }),
                notes.end());
    return notes;
  }
  static constexpr char rebuildNoteStart[] = "A multiplayer game, or a new single-player game, rebuilds this item";

  // Where a note names a control as the designer named it: "Edit9", "ComboBox13".
  static std::optional<std::string> ControlNameIn(const std::string& text) {
    for (const std::string name : {"Edit", "ComboBox", "RadioButton", "CheckBox"}) {
      for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        const std::size_t after = at + name.size();
        if (after < text.size() && text[after] >= '0' && text[after] <= '9') return text.substr(at, name.size() + 1);
      }
    }
    return std::nullopt;
  }

  void StartWithTheShippedCatalogue() {
    DestroyWindows();
    const std::vector<std::string> shipped = ReadCatalogueFile(std::string(KELVORN_DATA_DIR) + "/Data.txt");
    Start(&shipped);
  }

  static ItemRecord FileRecord(const std::string& path) { return ReadRecordFile(path); }
};

TEST_F(ItemCard, F2OpensTheCardOfTheLoadedItemBesideTheMainWindowAndClosesIt) {
  // Room for both side by side on the test's small screen.
  const QRect screen = Form1->screen()->availableGeometry();
  Form1->resize(300, Form1->height());
  Form1->move(screen.topLeft());
  LoadAndOpen(MagicSword());
  EXPECT_EQ(CardWindow->Caption(), "Item card");
  EXPECT_EQ(InfoBoxTexts(),
            (std::vector<std::string>{"Short Sword of Aim", "damage: 2-6  Dur: 20/20", "chance to hit : +25%"}));
  EXPECT_EQ(CardWindow->Boxes.NameLine->palette().color(QPalette::WindowText), QColor(0x8C, 0x8C, 0xFF));
  EXPECT_FALSE(CardWindow->Boxes.UniqueBox->isVisibleTo(CardWindow));
  EXPECT_FALSE(CardWindow->Boxes.LostBox->isVisibleTo(CardWindow));
  EXPECT_FALSE(Form1->frameGeometry().intersects(CardWindow->frameGeometry()));
  EXPECT_EQ(CardWindow->frameGeometry().top(), Form1->frameGeometry().top());

  QTest::keyClick(Form1->Edit24, Qt::Key_F2);
  EXPECT_FALSE(CardWindow->isVisible());
  QTest::keyClick(Form1->Edit24, Qt::Key_F2);
  ShowActive(*CardWindow);
  QTest::keyClick(CardWindow, Qt::Key_F2);
  EXPECT_FALSE(CardWindow->isVisible());
  QTest::keyClick(Form1->Edit24, Qt::Key_F2);
  CardWindow->CloseButton->click();
  EXPECT_FALSE(CardWindow->isVisible());
}

// The items of the card's own table of notes, each loaded into the main window after a plain item,
// so that the controls that keep their last state show that item's.
TEST_F(ItemCard, EachSurpriseNamesItsFieldsByTheirLabels) {
  StartWithTheShippedCatalogue();
  const ItemRecord plainBytes = card_note_cases::Sword(ItemFormat::Itm, 0).View().Bytes();
  const std::string plain =
      WriteItem("plain.itm", ItemFormat::Itm, [&](RecordView& item) { item.Bytes() = plainBytes; });
  LoadAndOpen(plain);
  ASSERT_EQ(NoteLinesBesidesRebuild(), std::vector<std::string>{}) << NotesText();
  for (const card_note_cases::NoteCase& note : card_note_cases::Cases()) {
    if (!note.inWindow) continue;
    const ItemRecord bytes = note.item(note.format).View().Bytes();
    const std::string path = WriteItem(note.format == ItemFormat::Hif ? "item.hif" : "item.itm", note.format,
                                       [&](RecordView& item) { item.Bytes() = bytes; });
    Load(plain);
    Load(path);
    QApplication::processEvents();
    EXPECT_EQ(NoteLinesBesidesRebuild(), note.windowNotes) << note.what;
    for (const std::string& text : NoteLines()) EXPECT_EQ(ControlNameIn(text), std::nullopt) << text;
  }
}

// An item as the game drops it comes back from a multiplayer game's rebuild as it is; once the user
// edits what the game makes again from the seed, the card says what it would become, by the labels.
TEST_F(ItemCard, SaysWhatAMultiplayerGameRebuildsOfAnEditedItemByTheLabels) {
  StartWithTheShippedCatalogue();
  DrawRequest jagged;  // Diablo's Jagged Sword: Price 810, Prefix 02 (+35% damage)
  jagged.base = 114;
  jagged.level = 6;
  jagged.seed = 9;
  const ItemRecord drawn = DrawItem(jagged).bytes;
  LoadAndOpen(WriteItem("jagged.itm", ItemFormat::Itm, [&](RecordView& item) { item.Bytes() = drawn; }));
  EXPECT_EQ(NotesText(), "Nothing to note: the game shows the item as the card does.");

  TypeOver(Form1->Edit30, "5000");
  TypeOver(Form1->ComboBox4, "04");
  EXPECT_EQ(NoteLines(), std::vector<std::string>{
                             "A multiplayer game, or a new single-player game, rebuilds this item from its seed:\n"
                             "Price of identified item: 5000 -> 810\n"
                             "Prefix: 04 - +% to hit and +% damage -> 02 - +% damage"});

  TypeOver(Form1->Edit33, "1034");
  EXPECT_EQ(
      NoteLines(),
      std::vector<std::string>{
          "A multiplayer game, or a new single-player game, rebuilds this item from its seed; "
          "this kind is not rebuilt here (CheckCode 040A marks an item of a store, which the game rebuilds by that "
          "store's rules, not known here)."});
}

TEST_F(ItemCard, EveryFieldOfBothLayoutsIsWordedWithoutAControlName) {
  for (const ItemFormat format : {ItemFormat::Itm, ItemFormat::Hif}) {
    const MainWindowWords words(*Form1, format);
    for (const RecordField& field : RecordFields()) {
      if (!OffsetOf(field.id, format)) continue;
      const std::string word = words.FieldWord(field.id);
      EXPECT_FALSE(word.empty()) << field.name;
      EXPECT_EQ(ControlNameIn(word), std::nullopt) << field.name << ": " << word;
    }
  }
  EXPECT_EQ(MainWindowWords(*Form1, ItemFormat::Hif).FieldWord(FieldId::Unknown249), "\"Unknown values\" box 25");
  EXPECT_EQ(MainWindowWords(*Form1, ItemFormat::Itm).FieldWord(FieldId::Unknown249), "\"Unknown values\" box 20");
}

TEST_F(ItemCard, TypingInABoxOrAListRedrawsTheCard) {
  LoadAndOpen(MagicSword());
  TypeOver(Form1->Edit24, "Gleaming Sword");
  TypeOver(Form1->Edit10, "9");
  TypeOver(Form1->ComboBox4, "02");
  EXPECT_EQ(InfoBoxTexts(), (std::vector<std::string>{"Gleaming Sword", "damage: 2-9  Dur: 20/20", "+40% damage"}));
  Form1->RadioButton3->click();
  QApplication::processEvents();
  EXPECT_EQ(CardWindow->Boxes.NameLine->palette().color(QPalette::WindowText), QColor(0xD8, 0xBC, 0x78));
  Form1->CheckBox1->click();
  QApplication::processEvents();
  EXPECT_EQ(InfoBoxTexts(), (std::vector<std::string>{"Short Sword", "damage: 2-9  Dur: 20/20", "Not Identified"}));
}

// A redraw reads no box again: a text set without an edit leaves the card as it was, while a change
// of the record itself shows.
TEST_F(ItemCard, ARedrawShowsTheRecordAndReadsNoBox) {
  LoadAndOpen(MagicSword());
  for (toolkit::EditBox* box : {Form1->Edit10, Form1->Edit3}) {
    const QSignalBlocker quiet(box);
    box->setText(box == Form1->Edit10 ? "9" : "12x");
  }
  {
    const QSignalBlocker quiet(Form1->ComboBox3);
    Form1->ComboBox3->setEditText("no graphic");
  }
  Form1->Document.Edit([](RecordView& item) {
    item.SetWord(FieldId::MinDamage, 3);
    item.SetValue(FieldId::Graphic, 7);
  });
  QApplication::processEvents();
  const std::optional<ItemPictureKey> picture = MainWindowPictureKey(*Form1);
  ASSERT_TRUE(picture.has_value()) << "the Graphic box is not read either";
  EXPECT_EQ(picture->graphic, 7);
  EXPECT_EQ(InfoBoxTexts(),
            (std::vector<std::string>{"Short Sword of Aim", "damage: 3-6  Dur: 20/20", "chance to hit : +25%"}));
  EXPECT_EQ(NoteLinesBesidesRebuild(), std::vector<std::string>{});
}

TEST_F(ItemCard, ATextThatCannotBeStoredIsNamedAndTheOtherFieldsStillGoIn) {
  const std::string path = MagicSword();
  LoadAndOpen(path);
  TypeOver(Form1->Edit3, "12x");
  TypeOver(Form1->Edit10, "9");
  TypeOver(Form1->Edit24, QString::fromUtf8("\u0141uk"));
  // The box's last text that could be stored, typed on the way, is the item's until the box holds one again.
  EXPECT_EQ(InfoBoxTexts(),
            (std::vector<std::string>{"?uk", "damage: 2-9  Dur: 20/20", "chance to hit : +25%", "Required: 12 Mag"}));
  EXPECT_EQ(
      NoteLinesBesidesRebuild(),
      (std::vector<std::string>{
          "Mag req: '12x' is not a valid integer value.",
          "Name & Price: 1 character is not in the game's code page (Windows-1252); the save stores it as \"?\"."}));
  EXPECT_EQ(Form1->Document.Current().Value(FieldId::MaxDamage), 9) << "each edit goes into the item";

  TypeOver(Form1->Edit3, "12");
  EXPECT_EQ(InfoBoxTexts().back(), "Required: 12 Mag");
  EXPECT_EQ(Form1->Document.Current().Value(FieldId::MagRequired), 12);
  Save(folder.File("saved.itm"));
  EXPECT_EQ(ReadName(Form1->Document.Current().NameField(FieldId::IdentifiedName)), "?uk");
}

// Right after start every box is empty: there is no item yet, and no box is drawn. Once the user
// types, the boxes still empty are named in one note, as the save would stop at the first of them.
TEST_F(ItemCard, BeforeAnItemOnlyASingleNoteThenTheEmptyBoxesByTheirLabels) {
  ShowActive(*Form1);
  Form1->Edit24->setFocus();
  QTest::keyClick(Form1->Edit24, Qt::Key_F2);
  ASSERT_TRUE(CardWindow->isVisible());
  QApplication::processEvents();
  EXPECT_EQ(NotesText(), "No item is loaded: load an item file or make one.");
  EXPECT_FALSE(CardWindow->CardPicture->isVisibleTo(CardWindow));
  EXPECT_FALSE(CardWindow->SavePictureButton->isEnabled());

  TypeOver(Form1->Edit9, "abc");
  const std::vector<std::string> notes = NoteLinesBesidesRebuild();
  ASSERT_EQ(notes.size(), 2u) << NotesText();
  EXPECT_EQ(notes[0].rfind("Empty, so the save stops at the first of them with \"'' is not a valid integer value\": "
                           "Str required, Mag req, Dex req, Vit Req, +/- Str,",
                           0),
            0u)
      << notes[0];
  EXPECT_EQ(notes[0].find("Min Dmg"), std::string::npos) << notes[0];
  EXPECT_EQ(notes[1], "Min Dmg: 'abc' is not a valid integer value.");
  for (const std::string& note : NoteLines()) EXPECT_EQ(ControlNameIn(note), std::nullopt) << note;
  EXPECT_TRUE(CardWindow->CardPicture->isVisibleTo(CardWindow));
}

TEST_F(ItemCard, FollowsLoadsAndTheWindowsThatChangeTheRecordOrItsFormat) {
  LoadAndOpen(MagicSword());
  Load(folder.Write("notes.txt", {}));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{window_texts::notAnItemFile});
  QApplication::processEvents();
  EXPECT_EQ(NotesText(), "There is no item: the file loaded last is not an ITM or HIF file.");
  EXPECT_FALSE(CardWindow->Boxes.NameLine->isVisibleTo(CardWindow));
  EXPECT_FALSE(CardWindow->SavePictureButton->isEnabled());

  Load(MagicSword());
  TypeOver(Form1->Edit9, "6");
  EXPECT_EQ(InfoBoxTexts()[1], "damage: 6-6  Dur: 20/20");
  // Hellfire prints one number where the two are the same.
  WithModal<TForm5>(Form1->Button5, [](TForm5& window) {
    window.Button1->click();
    window.Button3->click();
  });
  QApplication::processEvents();
  EXPECT_EQ(InfoBoxTexts()[1], "damage: 6  Dur: 20/20");

  // A raw byte of the misc id hides the staff's charges.
  TypeOver(Form1->ComboBox6, "17");
  TypeOver(Form1->Edit14, "10");
  EXPECT_EQ(InfoBoxTexts()[2], "Charges: 0/10");
  WithModal<TForm4>(Form1->Button6, [](TForm4& window) {
    window.Edits[24]->SetText("1");  // slot 25: Unknown249 of HIF
    window.Button2->click();
  });
  QApplication::processEvents();
  EXPECT_EQ(InfoBoxTexts()[2], "chance to hit : +25%");
  EXPECT_NE(NotesText().find("\"Unknown values\" box 25 as its upper bytes"), std::string::npos) << NotesText();
}

TEST_F(ItemCard, LostLinesStandApartAndTheUniqueBoxBelowWithNothingOverlapping) {
  LoadAndOpen(CrowdedUniqueStaff());
  EXPECT_EQ(InfoBoxTexts(), (std::vector<std::string>{"Staff of the Test", "damage: 2-4  Indestructible",
                                                      "Charges: 30/40", "+50% damage", "unique item"}));
  ASSERT_TRUE(CardWindow->Boxes.LostBox->isVisibleTo(CardWindow));
  EXPECT_TRUE(CardWindow->Boxes.LostLines.at(0)->isVisibleTo(CardWindow));
  EXPECT_EQ(CardWindow->Boxes.LostLines[0]->Text(), "Required: 25 Str");
  EXPECT_TRUE(CardWindow->Boxes.LostLines[0]->font().strikeOut());
  ASSERT_TRUE(CardWindow->Boxes.UniqueBox->isVisibleTo(CardWindow));
  EXPECT_EQ(CardWindow->Boxes.UniqueTitle->Text(), "The Butcher's Cleaver");
  EXPECT_EQ(CardWindow->Boxes.UniquePowers.size(), 3u);

  const std::vector<QWidget*> stacked{CardWindow->CardPicture, CardWindow->GameLabel, CardWindow->Boxes.LostBox,
                                      CardWindow->Notes, CardWindow->SavePictureButton};
  for (std::size_t i = 0; i < stacked.size(); ++i) {
    EXPECT_TRUE(CardWindow->rect().contains(stacked[i]->geometry())) << i;
    if (i > 0) {
      EXPECT_GT(stacked[i]->geometry().top(), stacked[i - 1]->geometry().bottom()) << i;
    }
  }
  EXPECT_GT(CardWindow->Notes->height(), 100);
  EXPECT_TRUE(CardWindow->CardPicture->geometry().contains(
      CardWindow->Boxes.UniqueBox->geometry().translated(CardWindow->CardPicture->pos())));
  EXPECT_NE(NotesText().find("never shows \"Required: 25 Str\""), std::string::npos) << NotesText();
}

TEST_F(ItemCard, SaysBesideTheBoxWhoseRulesItShowsAndDrawsNoBoxWhereTheGameShowsNone) {
  LoadAndOpen(MagicSword());
  EXPECT_EQ(CardWindow->GameLabel->Text(), "As Diablo shows it");
  EXPECT_TRUE(CardWindow->GameLabel->isVisibleTo(CardWindow));
  WithModal<TForm5>(Form1->Button5, [](TForm5& window) {
    window.Button1->click();
    window.Button3->click();
  });
  QApplication::processEvents();
  EXPECT_EQ(CardWindow->GameLabel->Text(), "As Hellfire shows it");
  const QRect label = CardWindow->GameLabel->geometry();
  EXPECT_EQ(label.top(), CardWindow->CardPicture->geometry().bottom() + 5);
  EXPECT_EQ(label.right(), CardWindow->CardPicture->geometry().right());

  messages.AnswerSaveNext(toolkit::SaveAnswer::Discard);  // the converted item is not saved
  Load(WriteItem("empty.hif", ItemFormat::Hif, [](RecordView& item) { item.SetWord(FieldId::ItemType, -1); }));
  QApplication::processEvents();
  EXPECT_EQ(NoteLines(), std::vector<std::string>{
                             "Type is $FFFFFFFF, which the game takes for an empty place: it shows no box for it."});
  EXPECT_FALSE(CardWindow->CardPicture->isVisibleTo(CardWindow));
  EXPECT_FALSE(CardWindow->GameLabel->isVisibleTo(CardWindow));
  EXPECT_FALSE(CardWindow->SavePictureButton->isEnabled());
  EXPECT_LT(CardWindow->Notes->geometry().top(), CardWindow->CardPicture->geometry().bottom());
}

TEST_F(ItemCard, SavesTheCardAsAPngPictureOfItsSize) {
  LoadAndOpen(CrowdedUniqueStaff());
  const std::string path = folder.File("card.png");
  dialogs.PickNext(path);
  CardWindow->SavePictureButton->click();
  ASSERT_EQ(dialogs.Asked().size(), 2u);
  EXPECT_EQ(dialogs.Asked()[1].mode, toolkit::FileDialogMode::Save);
  EXPECT_EQ(dialogs.Asked()[1].filter, "PNG picture|*.png");
  const QImage picture(QString::fromStdString(path), "PNG");
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.size(), CardWindow->CardPicture->size());
  EXPECT_GT(picture.height(), CardWindow->Boxes.InfoBox->height()) << "the unique item box is part of it";

  dialogs.CancelNext();
  CardWindow->SavePictureButton->click();
  dialogs.PickNext(folder.File("no-such-folder/card.png"));
  CardWindow->SavePictureButton->click();
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Invalid filename."});
}

TEST_F(ItemCard, SavePictureSuggestsTheItemsOwnNameInItsFolderAndAddsTheExtension) {
  LoadAndOpen(MagicSword());
  const std::pair<std::string, std::string> names[] = {
      {"Short Sword of Aim", "Short Sword of Aim.png"},
      {" Axe/Mace \xE9 ", "Axe-Mace \xC3\xA9.png"},  // Western1252 bytes, a file name in UTF-8
      {"", "sword.png"},                             // no name: the item file's
  };
  for (const auto& [name, picture] : names) {
    Form1->Edit24->SetText(name);
    dialogs.CancelNext();
    CardWindow->SavePictureButton->click();
    EXPECT_EQ(dialogs.Asked().back().fileName, folder.File(picture)) << name;
    EXPECT_EQ(dialogs.Asked().back().defaultExtension, "png");
  }

  // An item named on the command line from its own folder: the dialog names that folder.
  const InFolder inside(folder.Path());
  Form1->LoadItem("sword.itm");
  dialogs.CancelNext();
  CardWindow->SavePictureButton->click();
  EXPECT_EQ(dialogs.Asked().back().fileName, folder.File("Short Sword of Aim.png"));
}

TEST_F(ItemCard, ClosingTheMainWindowEndsTheProgramWithTheCardOpen) {
  LoadAndOpen(MagicSword());
  bool timedOut = false;
  // A delay of zero holds the click back until exec() is running, because the loop must exist
  // before closing can end it.
  QTimer::singleShot(0, Form1, [] { Form1->Button2->click(); });
  // If the open card kept the program alive, exec() would not return; after five seconds this ends
  // the loop and records the failure.
  QTimer::singleShot(5000, CardWindow, [&] {
    timedOut = true;
    QApplication::quit();
  });
  QApplication::exec();
  EXPECT_FALSE(timedOut);
}

}  // namespace
