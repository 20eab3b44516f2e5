// The "Unknown values", conversion, Help and About windows, opened from the main window.

#include "windows/Convert.h"
#include "windows/Help.h"
#include "windows/Nepoznati.h"
#include "windows/About.h"
#include "windows/ItemCardWindow.h"
#include "toolkit/label.h"
#include "window_fixture.h"

using namespace kelvorn;

namespace {

// Opens the modal windows by clicking the main window's buttons, works their controls while they
// are open, and checks the item document, the save dialog, the captions and the messages.
// WithModal hands the open window to a callback, which has to close it again, so what is compared
// later is copied out first. Item files are written by byte offset with ItemBytes, and WordAt
// reads four bytes back, lowest first. The help tests also start the windows anew, once from a
// deleted folder and once with the main window alone.
std::int32_t WordAt(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  // Widening to an unsigned word before the shift keeps a high top byte out of an int's sign bit;
  // the cast then gives the signed value, so FF FF FF FF reads as -1. Nothing checks that four
  // bytes follow the offset.
  return static_cast<std::int32_t>(std::uint32_t{bytes[offset]} | std::uint32_t{bytes[offset + 1]} << 8 |
                                   std::uint32_t{bytes[offset + 2]} << 16 | std::uint32_t{bytes[offset + 3]} << 24);
}

// An item file whose bytes are given by offset, so that the mapping under test is checked against
// the layout rather than against the program's own tables.
std::vector<std::uint8_t> ItemBytes(std::initializer_list<std::pair<std::size_t, std::uint8_t>> bytes) {
  std::vector<std::uint8_t> item(RecordSize, 0);
  // The index is not checked, so an offset must be below RecordSize; when an offset comes twice,
  // the later value stands.
  for (const auto& [offset, value] : bytes) item[offset] = value;
  return item;
}

// The index into Edits is the slot number less one, so Edits[23] is slot 24. Button1 leaves the
// window without storing; Button2 stores the slots and closes it if their texts are valid.
class UnknownValues : public WindowTest {
 protected:
  static void WithWindow(const std::function<void(TForm4&)>& use) { WithModal(Form1->Button6, use); }
  static std::vector<std::string> Texts(const TForm4& window) {
    std::vector<std::string> texts;
    for (const toolkit::EditBox* box : window.Edits) texts.push_back(box->Text());
    return texts;
  }
};

TEST_F(UnknownValues, ShowZerosRightAfterStart) {
  WithWindow([](TForm4& window) {
    EXPECT_EQ(Texts(window), std::vector<std::string>(30, "0"));
    EXPECT_EQ(window.Caption(), "Unknown values  (Do not change if you don't know what value means)");
    EXPECT_EQ(window.Edits[6]->geometry(), QRect(88, 32, 73, 21));
    window.Button1->click();
  });
}

// The file name's extension selects the layout, so the same box reads another offset after the
// second load: slot 20 shows byte 356 of a HIF file and byte 253 of an ITM file.
TEST_F(UnknownValues, EachFormatShowsItsOwnFieldsInTheSlots) {
  // Four different bytes prove the order: 78 56 34 12 is 0x12345678, which is 305419896 in
  // decimal.
  Load(folder.Write("a.hif", ItemBytes({{396, 0x78}, {397, 0x56}, {398, 0x34}, {399, 0x12}, {356, 9}, {249, 4}})));
  WithWindow([](TForm4& window) {
    EXPECT_EQ(window.Edits[23]->Text(), "305419896");  // slot 24: HIF 396..399
    EXPECT_EQ(window.Edits[19]->Text(), "9");          // slot 20: HIF 356
    EXPECT_EQ(window.Edits[24]->Text(), "4");          // slot 25: HIF 249
    window.Button1->click();
  });
  Load(folder.Write("a.itm", ItemBytes({{28, 0xFF}, {29, 0xFF}, {30, 0xFF}, {31, 0xFF}, {253, 3}, {360, 5}})));
  WithWindow([](TForm4& window) {
    EXPECT_EQ(window.Edits[29]->Text(), "-1");  // slot 30: ITM 28..31
    EXPECT_EQ(window.Edits[19]->Text(), "3");   // slot 20: ITM 253
    EXPECT_EQ(window.Edits[25]->Text(), "5");   // slot 26: ITM 360
    window.Button1->click();
  });
}

TEST_F(UnknownValues, SaveAndExitStoresEverySlotAndTheNextOpeningShowsIt) {
  Load(folder.Write("a.hif", ItemBytes({})));
  WithWindow([](TForm4& window) {
    // 300 is 0x12C, and a byte slot keeps its low 8 bits, 0x2C, which is 44. The next text,
    // hexadecimal by its $, fills a whole word and so becomes -1.
    window.Edits[18]->SetText("300");  // slot 19, a byte
    window.Edits[0]->SetText("$FFFFFFFF");
    window.Button2->click();
    EXPECT_FALSE(window.isVisible());
  });
  EXPECT_EQ(Form1->Document.Record(ItemFormat::Hif)[219], 44);
  EXPECT_EQ(WordAt({Form1->Document.Record(ItemFormat::Hif).begin(), Form1->Document.Record(ItemFormat::Hif).end()}, 0),
            -1);
  WithWindow([](TForm4& window) {
    EXPECT_EQ(window.Edits[18]->Text(), "44");
    window.Edits[18]->SetText("7");
    window.Button1->click();  // exit stores nothing
  });
  EXPECT_EQ(Form1->Document.Record(ItemFormat::Hif)[219], 44);
}

// The lowest word shows as "-2147483648", and Save & Exit takes that text back unchanged.
TEST_F(UnknownValues, EveryWordShownIsStoredAgain) {
  // Bytes 28 to 31 are 00 00 00 80, the word 0x80000000, and bytes 8 to 11 are FF FF FF 7F, the
  // word 0x7FFFFFFF: the two ends of the signed range.
  Load(folder.Write("a.itm", ItemBytes({{31, 0x80}, {8, 0xFF}, {9, 0xFF}, {10, 0xFF}, {11, 0x7F}})));
  const ItemRecord loaded = Form1->Document.Record(ItemFormat::Itm);
  WithWindow([](TForm4& window) {
    EXPECT_EQ(window.Edits[29]->Text(), "-2147483648");  // slot 30: ItmOnly28
    EXPECT_EQ(window.Edits[2]->Text(), "2147483647");
    window.Button2->click();
    EXPECT_FALSE(window.isVisible());
  });
  EXPECT_TRUE(messages.Shown().empty());
  EXPECT_EQ(Form1->Document.Record(ItemFormat::Itm), loaded);
}

// The slots are stored in order, and the first invalid text ends the run without taking back what
// went before: slot 2 leaves 12 at offset 4, slot 3 brings the message, and slot 4 is not reached,
// so offset 12 stays 0.
TEST_F(UnknownValues, AnInvalidNumberStopsAtItsSlotAndTheWindowStaysOpen) {
  Load(folder.Write("a.itm", ItemBytes({})));
  WithWindow([this](TForm4& window) {
    window.Edits[1]->SetText("12");
    window.Edits[2]->SetText("x");
    window.Edits[3]->SetText("14");
    window.Button2->click();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"'x' is not a valid integer value."});
    window.Button1->click();
  });
  EXPECT_EQ(Form1->Document.Record(ItemFormat::Itm)[4], 12);
  EXPECT_EQ(Form1->Document.Record(ItemFormat::Itm)[12], 0);
}

TEST_F(UnknownValues, WithNoItemFormatNothingIsShownOrStored) {
  Load(folder.Write("a.hif", ItemBytes({{0, 5}})));
  // This opening fills slot 1 with 5 from the HIF file, so that the later one can show that a file
  // of neither format leaves the boxes as they were.
  WithWindow([](TForm4& window) { window.Button1->click(); });
  Load(folder.WriteText("notes.txt", "x"));
  const ItemRecord hif = Form1->Document.Record(ItemFormat::Hif);
  const ItemRecord itm = Form1->Document.Record(ItemFormat::Itm);
  WithWindow([](TForm4& window) {
    EXPECT_EQ(window.Edits[0]->Text(), "5");  // what the last opening showed
    window.Edits[0]->SetText("99");
    window.Button2->click();
    EXPECT_FALSE(window.isVisible());
  });
  EXPECT_EQ(Form1->Document.Record(ItemFormat::Hif), hif);
  EXPECT_EQ(Form1->Document.Record(ItemFormat::Itm), itm);
}

// Button1 converts to HIF and Button2 to ITM, both at the click and not at closing; Button3 closes
// the window.
class Conversion : public WindowTest {
 protected:
  static void WithWindow(const std::function<void(TForm5&)>& use) { WithModal(Form1->Button5, use); }
};

TEST_F(Conversion, TheButtonsOfferTheOtherFormat) {
  const auto enabled = [this] {
    std::pair<bool, bool> state;
    WithWindow([&](TForm5& window) {
      state = {window.Button1->isEnabled(), window.Button2->isEnabled()};
      window.Button3->click();
    });
    return state;
  };
  EXPECT_EQ(enabled(), std::pair(true, false));  // ITM at start
  Load(folder.Write("a.hif", ItemBytes({})));
  EXPECT_EQ(enabled(), std::pair(false, true));
  Load(folder.WriteText("a.txt", ""));
  EXPECT_EQ(enabled(), std::pair(true, true));
}

TEST_F(Conversion, ItmToHifCopiesTheItemAndProposesAHifName) {
  // The sample mixes fields that move with one that narrows. The name, Mana and ItemType lie four
  // bytes earlier in HIF: 93 goes to 89, 316 to 312 and 40 to 36. The word at 28 is 0x1234 and
  // goes into a byte, which keeps 0x34.
  const std::string path = folder.Write(
      "ring.itm", ItemBytes({{257, 7}, {28, 0x34}, {29, 0x12}, {93, 'R'}, {316, 0x40}, {319, 0xFF}, {40, 3}}));
  Load(path);
  const ItemRecord itm = Form1->Document.Record(ItemFormat::Itm);
  WithWindow([](TForm5& window) {
    window.Button1->click();
    EXPECT_FALSE(window.Button1->isEnabled());
    EXPECT_TRUE(window.Button2->isEnabled());
    window.Button3->click();
  });
  const std::string proposed = folder.File("ring.Hif");
  EXPECT_EQ(Form1->Document.Format(), ItemFormat::Hif);
  EXPECT_EQ(Form1->SaveDialog1.FileName(), proposed);
  EXPECT_EQ(Form1->SaveDialog1.Filter(), "HellFire Item File (HIF)|*.hif");
  EXPECT_EQ(Form1->Caption(), "Kelvorn v1.5   [ " + proposed + " ]");
  const std::vector<std::uint8_t> hif(Form1->Document.Record(ItemFormat::Hif).begin(),
                                      Form1->Document.Record(ItemFormat::Hif).end());
  EXPECT_EQ(WordAt(hif, 392), 7);                                      // ITM Unknown253 -> HIF Unknown392 (slot 23)
  EXPECT_EQ(hif[89], 'R');                                             // the name, 4 bytes earlier
  EXPECT_EQ(WordAt(hif, 312), static_cast<std::int32_t>(0xFF000040));  // Mana, its four bytes
  EXPECT_EQ(WordAt(hif, 36), 3);                                       // ItemType
  EXPECT_EQ(WordAt(hif, 396), 0);                                      // HifOnly396 <- ITM Unknown254 (slot 24)
  EXPECT_EQ(hif[255], 0x34);                                // HIF Unknown255 <- ITM ItmOnly28, low 8 bits (slot 30)
  EXPECT_EQ(Form1->Document.Record(ItemFormat::Itm), itm);  // the source stays as it was
}

TEST_F(Conversion, HifToItmNarrowsWordsToTheirLow8Bits) {
  // Bytes 2C 01 are the word 300, whose low 8 bits are 300 - 256 = 44. The word at 396 is 0x99,
  // which fits a byte and arrives whole.
  Load(folder.Write("x.hif", ItemBytes({{356, 0x2C}, {357, 0x01}, {396, 0x99}})));
  WithWindow([](TForm5& window) {
    window.Button2->click();
    window.Button3->click();
  });
  EXPECT_EQ(Form1->Document.Format(), ItemFormat::Itm);
  EXPECT_EQ(Form1->Document.Record(ItemFormat::Itm)[253], 44);    // HIF Unknown356 = 300 -> ITM Unknown249 (slot 20)
  EXPECT_EQ(Form1->Document.Record(ItemFormat::Itm)[258], 0x99);  // HIF HifOnly396 -> ITM Unknown254 (slot 24)
  EXPECT_EQ(Form1->SaveDialog1.FileName(), folder.File("x.Itm"));
  EXPECT_EQ(Form1->SaveDialog1.Filter(), "Diablo Item File (ITM)|*.itm");
}

TEST_F(Conversion, SavingAfterwardsWritesTheNewFormatWithTheWindowsValues) {
  Load(folder.Write("old.itm", ItemBytes({{93, 'O'}, {257, 7}, {384, 18}})));
  Form1->Edit25->SetText("New name");
  WithWindow([](TForm5& window) {
    window.Button1->click();
    window.Button3->click();
  });
  Save(Form1->SaveDialog1.FileName());
  const auto file = TempFolder::Read(folder.File("old.Hif"));
  // A wrong size ends the test here, since the checks below read up to byte 395.
  ASSERT_EQ(file.size(), 400u);
  // The length 9 is given because a string built from the literal alone would stop at the zero,
  // and the zero after the 8 characters is part of what is compared.
  EXPECT_EQ(std::string(file.begin() + 89, file.begin() + 98), std::string("New name\0", 9));
  EXPECT_EQ(file[380], 18);         // Str required, shown and stored from the window
  EXPECT_EQ(WordAt(file, 392), 7);  // the "Unknown values" field keeps the copied value
}

class HelpWindow : public WindowTest {
 protected:
  // The text is read before Button1 is clicked, because closing empties the box.
  std::string OpenAndRead() {
    std::string shown;
    WithModal<TForm3>(Form1->Button3, [&](TForm3& help) {
      shown = help.RichEdit1->toPlainText().toStdString();
      help.Button1->click();
      EXPECT_TRUE(help.RichEdit1->toPlainText().isEmpty());
    });
    return shown;
  }
};

TEST_F(HelpWindow, ReadsTheHelpFileAtEveryOpening) {
  EXPECT_EQ(OpenAndRead(), "Kelvorn help\nSecond line\n");
  // The file changes between two openings of the same window, so a text kept from the first would
  // be noticed. The line end \r\n is shown as \n.
  folder.WriteText("Help.txt", "Changed\r\n");
  EXPECT_EQ(OpenAndRead(), "Changed\n");
}

TEST_F(HelpWindow, AMissingHelpFileIsReportedWithItsPath) {
  std::filesystem::remove(folder.File("Help.txt"));
  EXPECT_EQ(OpenAndRead(), "");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Cannot open file " + folder.File("Help.txt") + "."});
}

// Only the program's own texts: no word of the library that could not tell the current folder.
TEST_F(HelpWindow, StartedInADeletedFolderTheProgramSaysWhichFileItLacks) {
  DestroyWindows();
  ResetCore();
  const std::string gone = folder.File("gone");
  std::filesystem::create_directory(gone);
  {
    const InFolder inside(gone);
    // The folder is removed while it is the current one and before the windows are made, so the
    // messages name the bare files, where the test above gets the whole path.
    std::filesystem::remove(gone);
    CreateWindows();
  }
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Cannot open file Data.txt."});
  EXPECT_EQ(OpenAndRead(), "");
  EXPECT_EQ(MessageTexts().back(), "Cannot open file Help.txt.");
}

// The program's own start: the main window is shown first, and the windows it opens are made once
// it has drawn itself. They then work as they do when made with it.
TEST_F(HelpWindow, StartedAsTheProgramStartsTheWindowsComeOnceTheMainWindowIsDrawn) {
  DestroyWindows();
  ResetCore();
  {
    const InFolder inside(folder.Path());
    CreateMainWindow();
  }
  EXPECT_EQ(Form3, nullptr);
  EXPECT_EQ(CardWindow, nullptr);
  ShowMainWindowFirst();
  // Lets events run until the window exists, for 10 seconds at most. A failure ends the test,
  // because the lines below go through the window pointers, which were null until now.
  ASSERT_TRUE(QTest::qWaitFor([] { return CardWindow != nullptr; }, 10000));
  EXPECT_TRUE(Form1->isVisible());
  EXPECT_FALSE(Form3->isVisible());
  EXPECT_EQ(OpenAndRead(), "Kelvorn help\nSecond line\n");
  ShowActive(*Form1);
  QTest::keyClick(Form1->Edit24, Qt::Key_F2);
  EXPECT_TRUE(CardWindow->isVisible());
}

TEST_F(HelpWindow, TheAboutWindowOpensAndCloses) {
  WithModal<TForm2>(Form1->Button1, [](TForm2& about) {
    EXPECT_EQ(about.Caption(), "About Kelvorn");
    EXPECT_EQ(about.size(), QSize(441, 253));
    // What the editor is: HIF files go in and out of the game with a trainer, and neither format
    // is saved as the other.
    std::string description;
    // The label is found by how its text begins; rfind from position 0 tests the beginning alone.
    // If none matches, the description stays empty and both checks below fail.
    for (const toolkit::Label* label : about.Panel1->findChildren<toolkit::Label*>()) {
      if (label->Text().rfind("An editor", 0) == 0) description = label->Text();
    }
    EXPECT_NE(description.find("HIF files are taken out of the game and put back with a separate trainer tool"),
              std::string::npos)
        << description;
    EXPECT_NE(description.find("ITM files cannot be saved as HIF, nor HIF files as ITM."), std::string::npos)
        << description;
    about.Button1->click();
  });
}

}  // namespace
