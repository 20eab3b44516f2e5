// Loading an item: what every control shows, the lists for each format, and the failure paths.

#include <QComboBox>
#include <QFileDialog>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

#include "window_fixture.h"
#include "files/state_home.h"

#include "items/encodings.h"

using namespace kelvorn;

namespace {

// One row drives both directions of the test: FillShownFields writes value into field, and TextOf
// finds the control by its object name to compare what it shows with text.
struct Shown {
  const char* control;
  FieldId field;
  // The stored number is often not the number shown. Life holds 7 * 64 = 448 and shows 7, Mana
  // holds 0xFFFFFEC0, which is -320, and shows -5, and SpellLevel holds 255 and shows -1.
  std::int32_t value;
  const char* text;
};

// One value per shown field, and the text its control must show for it.
const Shown shownFields[] = {
    {"Edit2", FieldId::StrRequired, 18, "18"},
    {"Edit3", FieldId::MagRequired, 255, "255"},
    {"Edit4", FieldId::DexRequired, 3, "3"},
    {"Edit36", FieldId::VitRequired, 4, "4"},
    {"Edit5", FieldId::AddStr, -5, "-5"},
    {"Edit6", FieldId::AddMag, 6, "6"},
    {"Edit7", FieldId::AddDex, 7, "7"},
    {"Edit8", FieldId::AddVit, 8, "8"},
    {"Edit9", FieldId::MinDamage, 9, "9"},
    {"Edit10", FieldId::MaxDamage, 10, "10"},
    {"Edit11", FieldId::Durability, 11, "11"},
    {"Edit12", FieldId::MaxDurability, 12, "12"},
    {"Edit13", FieldId::Charges, 13, "13"},
    {"Edit14", FieldId::MaxCharges, 14, "14"},
    {"Edit15", FieldId::Armor, 15, "15"},
    {"Edit16", FieldId::ResFire, 16, "16"},
    {"Edit17", FieldId::ResLightning, 17, "17"},
    {"Edit18", FieldId::ResMagic, -18, "-18"},
    {"Edit1", FieldId::PctDamage, 101, "101"},
    {"Edit21", FieldId::PctToHit, 21, "21"},
    {"Edit22", FieldId::PctArmor, 22, "22"},
    {"Edit23", FieldId::LightRadius, 23, "23"},
    {"Edit39", FieldId::AddDamage2, 39, "39"},
    {"Edit37", FieldId::FireDamageMin, 37, "37"},
    {"Edit38", FieldId::FireDamageMax, 38, "38"},
    {"Edit27", FieldId::LightningDamageMin, 27, "27"},
    {"Edit28", FieldId::LightningDamageMax, 28, "28"},
    {"Edit26", FieldId::TransferCode, 0x2A, "2A"},
    {"Edit35", FieldId::UniCode, -2147483647 - 1, "-2147483648"},
    {"Edit33", FieldId::CheckCode, 33, "33"},
    {"Edit30", FieldId::Price, 30000, "30000"},
    {"Edit31", FieldId::UnidPrice, 31, "31"},
    {"Edit32", FieldId::DamageFromEnemies, -32, "-32"},
    {"Edit40", FieldId::Pfv, 40, "40"},
    {"Edit41", FieldId::Sfv, 41, "41"},
    {"Edit42", FieldId::Pfn, 42, "42"},
    {"Edit43", FieldId::Sfn, 43, "43"},
    {"Edit29", FieldId::SpellLevel, 255, "-1"},
    {"Edit19", FieldId::Mana, static_cast<std::int32_t>(0xFFFFFEC0), "-5"},
    {"Edit20", FieldId::Life, 7 * 64, "7"},
    // Codes, shown as the last catalogue line of their lookup range that carries them.
    {"ComboBox1", FieldId::EquipPlace, 3, "03 - line 5"},
    {"ComboBox2", FieldId::ItemClass, 1, "01 - line 11"},
    {"ComboBox3", FieldId::Graphic, 0x10, "10 - line 69"},
    {"ComboBox4", FieldId::Prefix, 0x0B, "0B - #11"},
    {"ComboBox5", FieldId::Suffix, 0x55, "55 - #85"},
    {"ComboBox6", FieldId::MagicStuff, 0x2F, "2F - %47"},
    {"ComboBox7", FieldId::Spell, 0x0C, "0C - line 292"},
    {"ComboBox8", FieldId::MagicSpec1, 2, "02 - line 19"},
    {"ComboBox9", FieldId::CombatSpec, 4, "04 - line 38"},
    {"ComboBox10", FieldId::AddDamageKind, 0x77, "77"},
    {"ComboBox11", FieldId::MagicSpec2, 8, "08 - line 32"},
    {"ComboBox12", FieldId::ItemType, 0x0F, "0F - $15"},
    {"ComboBox13", FieldId::UniqueNumber, 0x5B, "5B - *91"},
};

// Writes through the view rather than at fixed offsets, so the same function fills a HIF and an
// ITM record. The fields set after the loop have no row in the table and are checked one by one in
// the tests.
void FillShownFields(RecordView& record) {
  for (const Shown& shown : shownFields) record.SetValue(shown.field, shown.value);
  record.SetNameField(FieldId::Name, StoreName("Short Sword"));
  // The hex escape ends at the "o", which is no hex digit; a letter from a to f there would be
  // read as part of the byte.
  record.SetNameField(FieldId::IdentifiedName, StoreName("Blade of \xC6ons"));
  record.SetByte(FieldId::Quality, 2);
  record.SetWord(FieldId::Identified, 1);
  record.SetWord(FieldId::UseAllowed, 0);
}

// A missing control is a non-fatal failure with an empty text, so the loops over the table go on
// and report the other rows too.
std::string TextOf(const char* name) {
  if (auto* edit = Form1->findChild<toolkit::EditBox*>(name)) return edit->Text();
  if (auto* combo = Form1->findChild<toolkit::ComboBox*>(name)) return combo->Text();
  ADD_FAILURE() << "no control " << name;
  return {};
}

std::vector<std::string> ItemsOf(toolkit::ComboBox* box) {
  std::vector<std::string> items;
  for (int i = 0; i < box->Count(); ++i) items.push_back(box->ItemText(i));
  return items;
}

// Keeps the SetUp of WindowTest, so each test begins with the windows already started on the
// standard catalogue.
class Loading : public WindowTest {};

TEST_F(Loading, AHifItemFillsEveryControl) {
  const std::string path = WriteItem("sword.hif", ItemFormat::Hif, FillShownFields);
  Load(path);
  // The streamed part is evaluated only when the expectation fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(messages.Shown().empty()) << MessageTexts().front();
  EXPECT_EQ(Form1->Document.Format(), ItemFormat::Hif);
  EXPECT_EQ(Form1->Caption(), "Kelvorn v1.5   [ " + path + " ]");
  for (const Shown& shown : shownFields) EXPECT_EQ(TextOf(shown.control), shown.text) << shown.control;
  EXPECT_EQ(Form1->Edit25->Text(), "Short Sword");
  EXPECT_EQ(Form1->Edit24->Text(), "Blade of \xC6ons");
  // Quality 2 selects the third button; 0 and 1 select the first and second.
  EXPECT_TRUE(Form1->RadioButton3->Checked());
  EXPECT_TRUE(Form1->CheckBox1->Checked());
  EXPECT_FALSE(Form1->CheckBox2->Checked());
  EXPECT_EQ(Form1->SaveDialog1.FileName(), path);
  EXPECT_EQ(Form1->SaveDialog1.Filter(), "HellFire Item File (HIF)|*.hif");
}

TEST_F(Loading, AnItmItemShowsTheSameFieldsFromItsOwnOffsets) {
  const std::string path = WriteItem("sword.itm", ItemFormat::Itm, FillShownFields);
  Load(path);
  EXPECT_EQ(Form1->Document.Format(), ItemFormat::Itm);
  // Three codes lie past the end of the ITM lists and still show their catalogue line: suffix 0x55
  // is 85 of 79 entries, ComboBox6's 0x2F is 47 of 36, and unique 0x5B is 91 of 87. The lookup of
  // a code therefore reaches further than the entries the box offers.
  for (const Shown& shown : shownFields) EXPECT_EQ(TextOf(shown.control), shown.text) << shown.control;
  EXPECT_EQ(Form1->SaveDialog1.Filter(), "Diablo Item File (ITM)|*.itm");
}

TEST_F(Loading, EachFormatGetsItsOwnLists) {
  const std::tuple<const char*, const char*, int, int> sizes[] = {
      // box, its first entry, HIF entries, ITM entries
      {"ComboBox1", "00 - line 2", 7, 7},      {"ComboBox2", "00 - line 10", 6, 6},
      {"ComboBox3", "00 - line 53", 227, 168}, {"ComboBox7", "00 - line 280", 53, 38},
      {"ComboBox6", "00 - %0", 55, 36},        {"ComboBox4", "00 - #0", 89, 79},
      {"ComboBox5", "00 - #0", 89, 79},        {"ComboBox12", "00 - $0", 16, 16},
      {"ComboBox13", "00 - *0", 110, 87},      {"ComboBox8", "00 - line 17", 6, 6},
      {"ComboBox11", "00 - line 24", 9, 9},    {"ComboBox9", "00 - line 34", 9, 9},
      {"ComboBox10", "00 - line 44", 8, 8},
  };
  Load(WriteItem("a.hif", ItemFormat::Hif));
  for (const auto& [name, first, hif, itm] : sizes) {
    auto* box = Form1->findChild<toolkit::ComboBox*>(name);
    // Fatal, so that entry 0 is not read from a list of the wrong length, which may be empty.
    ASSERT_EQ(box->Count(), hif) << name;
    EXPECT_EQ(box->ItemText(0), first) << name;
  }
  // Read before the ITM load, as this is the entry that the load blanks.
  EXPECT_EQ(Form1->ComboBox8->ItemText(1), "01 - line 18");

  // An ITM item after a HIF one shortens the lists and blanks the second "Magic Spec 1 " entry.
  Load(WriteItem("a.itm", ItemFormat::Itm));
  for (const auto& [name, first, hif, itm] : sizes) {
    auto* box = Form1->findChild<toolkit::ComboBox*>(name);
    EXPECT_EQ(box->Count(), itm) << name;
    EXPECT_EQ(box->ItemText(0), first) << name;
  }
  // The entry is blanked, not removed: the box still counts 6, so later entries keep their index.
  EXPECT_EQ(ItemsOf(Form1->ComboBox8)[1], "");
  EXPECT_EQ(Form1->ComboBox3->ItemText(167), "A7 - line 220");
}

// The same byte of a catalogue line is another character in the prefix and suffix lists, which show
// their entries through the East European code page, as kelvorn-item does.
TEST_F(Loading, EachListShowsItsEntriesThroughItsFieldsCodePage) {
  std::vector<std::string> lines = StandardCatalogue();
  lines[12] = "02 - \x8C";                    // a class
  // The sum is index 396. Prefixes and suffixes are read from the same lines, so one changed line
  // serves both boxes.
  lines[334 + 1 + 55 + 1 + 5] = "05 - \x8C";  // a prefix and a suffix
  // SetUp has already started the windows with the unchanged catalogue, so they must go before
  // Start can bring up new ones with the changed lines.
  DestroyWindows();
  Start(&lines);
  Load(WriteItem("a.hif", ItemFormat::Hif, [](RecordView& record) {
    record.SetByte(FieldId::ItemClass, 2);
    record.SetByte(FieldId::Prefix, 5);
    record.SetByte(FieldId::Suffix, 5);
  }));
  // Byte 0x8C is U+0152 in Windows-1252 and U+015A in Windows-1250. currentText() gives the
  // characters Qt displays, which is where the code pages differ.
  EXPECT_EQ(Form1->ComboBox2->currentText(), QString::fromUtf8("02 - \u0152"));
  EXPECT_EQ(Form1->ComboBox4->currentText(), QString::fromUtf8("05 - \u015A"));
  EXPECT_EQ(Form1->ComboBox5->currentText(), QString::fromUtf8("05 - \u015A"));
}

TEST_F(Loading, QualityDecidesWhatTheUniqueBoxShows) {
  Load(WriteItem("magic.hif", ItemFormat::Hif, [](RecordView& record) {
    record.SetByte(FieldId::Quality, 1);
    record.SetWord(FieldId::UniqueNumber, 5);
  }));
  EXPECT_TRUE(Form1->RadioButton2->Checked());
  // The record holds unique number 5, but with quality 1 the box shows the entry for none instead
  // of that code.
  EXPECT_EQ(Form1->ComboBox13->Text(), "00 - None");

  // A quality or flag outside the known values leaves the earlier choice in place.
  Load(WriteItem("odd.hif", ItemFormat::Hif, [](RecordView& record) {
    record.SetByte(FieldId::Quality, 7);
    record.SetWord(FieldId::Identified, 2);
  }));
  EXPECT_TRUE(Form1->RadioButton2->Checked());
  EXPECT_FALSE(Form1->CheckBox1->Checked());
  // The box was clear when an unknown flag left it alone, which could also mean that unknown flags
  // clear it. Ticking it first tells the two apart: after the next load it must still be ticked.
  Form1->CheckBox1->SetChecked(true);
  // Ticking the box is an unsaved edit, so the next load asks about saving; the answer has to be
  // queued before that load.
  messages.AnswerSaveNext(toolkit::SaveAnswer::Discard);
  Load(WriteItem("odd2.hif", ItemFormat::Hif, [](RecordView& record) { record.SetWord(FieldId::Identified, 9); }));
  EXPECT_TRUE(Form1->CheckBox1->Checked());
}

// Unlike a failed read, a load refused for its name does leave traces: the format becomes None and
// the save dialog takes over the refused path, while the caption and the controls stay as they
// were.
TEST_F(Loading, ANameThatIsNoItemNameIsReportedAndShowsNothing) {
  Load(WriteItem("ring.hif", ItemFormat::Hif, FillShownFields));
  const std::string caption = Form1->Caption();
  const std::string text = folder.WriteText("ITEM.TXT", std::string(400, 'x'));
  Load(text);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Not ITM or HIF file !"});
  EXPECT_EQ(messages.Shown().at(0).kind, toolkit::MessageKind::Plain);
  EXPECT_EQ(messages.Shown().at(0).title, "Kelvorn v1.5");
  EXPECT_EQ(Form1->Document.Format(), ItemFormat::None);
  EXPECT_EQ(Form1->Caption(), caption);
  EXPECT_EQ(Form1->Edit25->Text(), "Short Sword");
  EXPECT_EQ(Form1->SaveDialog1.FileName(), text);
}

TEST_F(Loading, AFailedReadChangesNothing) {
  Load(WriteItem("ring.itm", ItemFormat::Itm, FillShownFields));
  // The document keeps one record per format. Both are copied, because a failed HIF read must
  // spare the ITM record on show as well as the HIF record it would have filled.
  const ItemRecord hifBefore = Form1->Document.Record(ItemFormat::Hif);
  const ItemRecord itmBefore = Form1->Document.Record(ItemFormat::Itm);
  const std::string caption = Form1->Caption();
  const std::string saveName = Form1->SaveDialog1.FileName();
  const std::string saveFilter = Form1->SaveDialog1.Filter();

  // One byte under 400 is already too short for a HIF record, so this read fails partway rather
  // than at opening.
  Load(folder.Write("short.hif", std::vector<std::uint8_t>(399, 1)));
  Load(folder.File("missing.hif"));
  // The extra parentheses keep the preprocessor from taking the comma between the braces as a
  // separator of macro arguments.
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Read beyond end of file.", "File not found."}));
  EXPECT_EQ(messages.Shown().at(0).kind, toolkit::MessageKind::Error);
  EXPECT_EQ(Form1->Document.Format(), ItemFormat::Itm);
  EXPECT_EQ(Form1->Document.Record(ItemFormat::Hif), hifBefore);
  EXPECT_EQ(Form1->Document.Record(ItemFormat::Itm), itmBefore);
  EXPECT_EQ(Form1->Caption(), caption);
  EXPECT_EQ(Form1->SaveDialog1.FileName(), saveName);
  EXPECT_EQ(Form1->SaveDialog1.Filter(), saveFilter);
  EXPECT_EQ(Form1->Edit25->Text(), "Short Sword");
  // Still the length of the ITM list; a refill for HIF would have made it 227.
  EXPECT_EQ(Form1->ComboBox3->Count(), 168);
}

TEST_F(Loading, CancellingTheDialogChangesNothing) {
  // Answers are queued for the scripted dialog, so this comes before the click that opens it.
  dialogs.CancelNext();
  Form1->BitBtn1->click();
  // ITM is the format before anything is loaded, so this is the starting state and not the result
  // of a load.
  EXPECT_EQ(Form1->Document.Format(), ItemFormat::Itm);
  EXPECT_EQ(Form1->Caption(), "Kelvorn v1.5");
  // Fatal, since the checks below index the first request.
  ASSERT_EQ(dialogs.Asked().size(), 1u);
  EXPECT_EQ(dialogs.Asked()[0].title, "Open HIF or ITM file");
  EXPECT_EQ(dialogs.Asked()[0].filter,
            "HellFire/Diablo Item Files (HIF/ITM)|*.hif;*.itm|Diablo Item Files (ITM)|*.itm|"
            "HellFire Item Files (HIF)|*.hif");
  EXPECT_EQ(dialogs.Asked()[0].mode, toolkit::FileDialogMode::Open);
}

class LoadingWithAShortCatalogue : public WindowTest {
 protected:
  // Deliberately empty: nothing is started here, so each test must call StartWith or Start before
  // it touches Form1.
  void SetUp() override {}
  void StartWith(std::size_t lines) {
    auto catalogue = StandardCatalogue();
    // Keeps indexes 0 to lines - 1, so the first index that fails is lines itself or the start of
    // a list beyond it.
    catalogue.resize(lines);
    Start(&catalogue);
  }
};

TEST_F(LoadingWithAShortCatalogue, StopsAtTheFirstListItLacks) {
  const std::pair<std::size_t, const char*> cases[] = {
      {0, "List index out of bounds (2)"}, {9, "List index out of bounds (10)"}, {20, "List index out of bounds (53)"}};
  for (const auto& [lines, text] : cases) {
    StartWith(lines);
    Load(WriteItem("a.hif", ItemFormat::Hif, [](RecordView& record) { record.SetValue(FieldId::StrRequired, 9); }));
    // The newest message alone is compared, whatever earlier rounds of the loop have left.
    EXPECT_EQ(MessageTexts().back(), text) << lines;
    // The fields before the lists are shown; the failing box holds what it got.
    EXPECT_EQ(Form1->Edit2->Text(), "9");
    // Each round starts its own windows, so those of this round must be gone first.
    DestroyWindows();
  }
}

// An item whose codes all differ from those of the item loaded before it.
void FillCodes(RecordView& record, int first) {
  // Gives the lists consecutive codes: from 0x40 the first field gets 0x40, the next 0x41. The
  // starts 0x20 and 0x40 used below lie 32 apart, so the two sets share no code as long as there
  // are at most 32 lists.
  for (const ListDefinition& list : CatalogueLists()) record.SetValue(list.field, first++);
}

TEST_F(LoadingWithAShortCatalogue, AnItmItemStopsInTheSpellLookupWithItsLastMatch) {
  // The ITM spell list takes indexes 280 to 317 and fits in 320 lines, so the box is filled. The
  // lookup of the spell code reads on past the list and fails at index 320, the first one missing.
  StartWith(320);
  const std::string path = WriteItem("a.itm", ItemFormat::Itm, [](RecordView& record) {
    record.SetValue(FieldId::ItemClass, 1);
    record.SetValue(FieldId::Spell, 1);
    record.SetValue(FieldId::Graphic, 0x45);
    record.SetValue(FieldId::UniqueNumber, 7);
  });
  Load(path);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"List index out of bounds (320)"});
  EXPECT_EQ(Form1->ComboBox7->Count(), 38);
  EXPECT_EQ(Form1->ComboBox2->Text(), "01 - line 11");   // looked up before the spell
  EXPECT_EQ(Form1->ComboBox7->Text(), "01 - line 281");  // the match before the end of the catalogue
  EXPECT_EQ(Form1->ComboBox3->Text(), "45");             // not reached: its code alone
  EXPECT_EQ(Form1->ComboBox13->Text(), "07");
  Save(folder.File("b.itm"));
  // The bytes must match although some boxes show a catalogue entry and others a bare code: the
  // save gets the same number back from either form.
  EXPECT_EQ(TempFolder::Read(folder.File("b.itm")), TempFolder::Read(path));
}

// When the lists cannot be filled, no box shows an entry, and each shows the code of the item being
// loaded, not an empty text nor the code of the item before: a save keeps the item's codes.
TEST_F(LoadingWithAShortCatalogue, TheBoxesShowTheNewItemsCodesSoASaveKeepsThem) {
  // Twenty lines end before the ComboBox3 list at 53; 300 end inside the HIF spell list, which
  // runs from 280 to 332.
  for (const std::size_t lines : {std::size_t{20}, std::size_t{300}}) {
    StartWith(lines);
    // Loaded only so that the boxes hold other codes first; any of these left in a box would show
    // up in the saved bytes.
    Load(WriteItem("first.hif", ItemFormat::Hif, [](RecordView& record) { FillCodes(record, 0x20); }));
    const std::string second = WriteItem("second.hif", ItemFormat::Hif, [](RecordView& record) {
      FillCodes(record, 0x40);
      record.SetValue(FieldId::UniqueNumber, 0x1FF);  // a code of more than two digits
    });
    Load(second);
    EXPECT_EQ(Form1->ComboBox1->Text(), "40") << lines;
    // A code above 0xFF appears with a dollar sign, where two-digit codes stand bare, and the save
    // must read both back.
    EXPECT_EQ(Form1->ComboBox13->Text(), "$1FF") << lines;
    Save(folder.File("saved.hif"));
    EXPECT_EQ(TempFolder::Read(folder.File("saved.hif")), TempFolder::Read(second)) << lines;
    DestroyWindows();
  }
}

TEST_F(LoadingWithAShortCatalogue, WithoutACatalogueTheWindowOpensAndLoadsStopAtTheFirstList) {
  Start(nullptr);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Cannot open file Data.txt."});
  // The help path is set even though opening the catalogue failed.
  EXPECT_EQ(Form1->HelpFilePath, folder.File("Help.txt"));
  Load(WriteItem("a.hif", ItemFormat::Hif));
  // The same error as with a catalogue of no lines: index 2 is where the first list starts.
  EXPECT_EQ(MessageTexts().back(), "List index out of bounds (2)");
}

}  // namespace

namespace {

TEST_F(Loading, TheOpenDialogOffersTheFilesLoadedLastNewestFirst) {
  // Lives to the end of the test, so it covers both runs of the windows.
  const StateHome state;
  const std::string first = WriteItem("a.hif", ItemFormat::Hif);
  const std::string second = WriteItem("b.itm", ItemFormat::Itm);
  Load(first);
  Load(second);
  Load(folder.WriteText("notes.txt", ""));  // no item file: not kept
  // Drops the message about notes.txt, which the load above has raised.
  messages.Clear();
  dialogs.CancelNext();
  Form1->BitBtn1->click();
  EXPECT_EQ(dialogs.Asked().back().recentFiles, (std::vector<std::string>{second, first}));

  // The next run offers them too.
  DestroyWindows();
  // Only the windows are new here, so the list must come from what the first run stored outside
  // them.
  const auto catalogue = StandardCatalogue();
  Start(&catalogue);
  dialogs.CancelNext();
  Form1->BitBtn1->click();
  EXPECT_EQ(dialogs.Asked().back().recentFiles, (std::vector<std::string>{second, first}));
}

}  // namespace

namespace {

// Qt's own Load dialog, with settings of its own (it keeps its state there) instead of the user's.
class LoadingThroughQtsDialog : public Loading {
 protected:
  // Done in the constructor because it runs before SetUp starts the windows, and setPath only
  // affects QSettings objects created later. The settings member is already built when this body
  // runs.
  LoadingThroughQtsDialog() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path()); }
  // setPath holds for the whole process, so the usual place is put back for later tests. The body
  // runs before the settings member removes its directory.
  ~LoadingThroughQtsDialog() override {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
  }
  // Clicks Load and runs `inside` in the real dialog; `inside` closes it.
  static void LoadWith(const std::function<void(QFileDialog&)>& inside) {
    // Taking the scripted driver away lets the real dialog open; the driver is kept to be put back
    // after the click.
    toolkit::FileDialogDriver* scripted = toolkit::SetFileDialogDriver(nullptr);
    // Must exist before the click, which does not return until the modal dialog closes.
    DuringNextModal dialog([&](QWidget& window) {
      if (auto* fileDialog = qobject_cast<QFileDialog*>(&window)) {
        inside(*fileDialog);
      } else {
        ADD_FAILURE() << "The modal window is no file dialog.";
        // An unexpected window has to be closed too, or the click would never return.
        window.close();
      }
    });
    Form1->BitBtn1->click();
    toolkit::SetFileDialogDriver(scripted);
    // Catches the case where no modal window opened, in which the checks in `inside` never ran.
    EXPECT_TRUE(dialog.Ran());
  }
  QTemporaryDir settings;
};

TEST_F(LoadingThroughQtsDialog, ListsTheTenFilesLoadedLastNewestFirstWithoutThoseGoneAndPickingOneLoadsIt) {
  const StateHome state;
  std::vector<std::string> loaded;
  for (int i = 0; i < 12; ++i) {
    loaded.push_back(WriteItem("item" + std::to_string(i) + ".hif", ItemFormat::Hif));
    Load(loaded.back());
  }
  ASSERT_EQ(std::remove(loaded[9].c_str()), 0);
  QStringList expected;
  // Twelve loads leave the ten newest, 11 down to 2. The deleted item9 is left out and not
  // replaced by item1, so nine entries remain.
  for (int i = 11; i >= 2; --i) {
    if (i != 9) expected << QString::fromStdString(loaded[static_cast<std::size_t>(i)]);
  }

  QStringList listed;
  LoadWith([&](QFileDialog& dialog) {
    auto* recent = dialog.findChild<QComboBox*>("recentFilesCombo");
    if (!recent) {
      ADD_FAILURE() << "no list of recent files";
      // The dialog must be closed on this path as well, since the click is waiting for it.
      dialog.reject();
      return;
    }
    for (int i = 0; i < recent->count(); ++i) listed << recent->itemText(i);
    // As the keyboard picks the third entry; Open then opens it.
    recent->setFocus();
    // No entry is current at first, so three presses reach the third: item11, item10, then item8,
    // as item9 is gone.
    for (int i = 0; i < 3; ++i) QTest::keyClick(recent, Qt::Key_Down);
    // accept() is protected in QFileDialog but public in QDialog; through the base reference the
    // virtual call still runs the file dialog's version.
    static_cast<QDialog&>(dialog).accept();  // as Open does, with its checks
  });
  EXPECT_EQ(listed, expected);
  EXPECT_EQ(Form1->Document.Origin().saveName, loaded[8]);
}

}  // namespace
