// Item pictures in the windows, from game archives made here: the card window's picture above the
// box and its "Game files..." choice, remembered for the next start; the Graphic list's pictures,
// made when it first opens; and without game files, the card as before with a line on how to get
// pictures.

#include <QScreen>
#include <QApplication>
#include <QImage>
#include <QDeadlineTimer>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "windows/ItemCardWindow.h"
#include "pictures/game_files_setting.h"
#include "support/active_window.h"
#include "support/qt_printers.h"
#include "support/damaged_archives.h"
#include "support/test_box_art.h"
#include "support/test_game.h"
#include "window_fixture.h"

using namespace kelvorn;

namespace {

constexpr char hint[] =
    "The item's picture comes from the game's own files: \"Game files...\" shows the editor where "
    "DIABDAT.MPQ or hellfire.mpq is.";

// The picture of a Graphic in the test archives, as an image.
QImage ExpectedImage(int graphic, int seed, bool tinted) {
  const GraphicPlace place = *GraphicPlaceOf(graphic);
  const Bytes rgba = ExpectedPicture(graphic, seed, tinted);
  return QImage(rgba.data(), place.width, place.height, QImage::Format_RGBA8888).copy();
}

// The folders the pictures are looked for in are the test's own: a home and a settings folder of
// its own, no Wine prefix, and the working folder that holds its catalogue.
class ItemPictureWindows : public WindowTest {
 protected:
  void SetUp() override {
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "WINEPREFIX"}) {
      const char* value = std::getenv(name);
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    ::setenv("HOME", home.Path().c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home.Path() + "/config").c_str(), 1);
    ::unsetenv("WINEPREFIX");
    WindowTest::SetUp();
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
      } else {
        ::unsetenv(name.c_str());
      }
    }
  }

  // A Diablo sword of Graphic 3C (1 x 3 cells), usable.
  std::string Sword() {
    return WriteItem("sword.itm", ItemFormat::Itm, [](RecordView& item) {
      item.SetWord(FieldId::Identified, 1);
      item.SetNameField(FieldId::IdentifiedName, StoreName("Long Sword"));
      item.SetWord(FieldId::Graphic, 0x3C);
      item.SetWord(FieldId::UseAllowed, 1);
    });
  }

  void LoadAndOpenCard(const std::string& path) {
    Load(path);
    OpenCard();
  }
  static void OpenCard() {
    ShowActive(*Form1);
    Form1->Edit24->setFocus();
    QTest::keyClick(Form1->Edit24, Qt::Key_F2);
    ASSERT_TRUE(CardWindow->isVisible());
  }

  void ChooseGameFiles(const std::string& path) {
    dialogs.PickNext(path);
    CardWindow->GameFilesButton->click();
    AwaitPicture();
  }

  // Lets the card draw and its picture come. The card shows its lines at once and never waits for
  // the game files; the picture comes when the archive reader answers.
  static void AwaitPicture() {
    QApplication::processEvents();
    const QDeadlineTimer deadline(60000);
    while (CardWindow->AwaitingPicture() && !deadline.hasExpired()) QTest::qWait(5);
    EXPECT_FALSE(CardWindow->AwaitingPicture());
  }

  // The card's picture once it is this one: a drawing that a later change of the item asked for may
  // still stand in for it a moment after the answer before.
  static QImage AwaitedPicture(const QImage& expected) {
    const QDeadlineTimer deadline(60000);
    while (CardWindow->PictureArea->Picture() != expected && !deadline.hasExpired()) QTest::qWait(5);
    return CardWindow->PictureArea->Picture();
  }

  static std::string LineText() { return CardWindow->PicturesLine->text().toStdString(); }
  static std::string NotesText() { return CardWindow->Notes->toPlainText().toStdString(); }

  // The picture's opaque pixels as a PNG of the card shows them.
  static void ExpectPictureIn(const QImage& card, const QImage& expected) {
    const QPoint at = CardWindow->PictureArea->pos() + CardWindow->PictureArea->Cells().topLeft();
    int opaque = 0;
    for (int y = 0; y < expected.height(); ++y) {
      for (int x = 0; x < expected.width(); ++x) {
        const QColor colour = expected.pixelColor(x, y);
        if (colour.alpha() == 0) continue;
        ++opaque;
        ASSERT_EQ(card.pixelColor(at + QPoint(x, y)), colour) << x << ", " << y;
      }
    }
    EXPECT_GT(opaque, 0);
  }

  TempFolder home;
  TempFolder game;
  // The search of the working folder looks where the test's catalogue lies.
  InFolder inside{folder.Path()};

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(ItemPictureWindows, WithoutGameFilesTheCardIsAsBeforeWithALineOnHowToGetPictures) {
  LoadAndOpenCard(Sword());
  EXPECT_EQ(LineText(), hint);
  EXPECT_FALSE(CardWindow->PictureArea->isVisibleTo(CardWindow));
  EXPECT_EQ(CardWindow->Boxes.InfoBox->y(), 0);
  EXPECT_EQ(CardWindow->CardPicture->height(), CardWindow->Boxes.InfoBox->height());
  EXPECT_EQ(NotesText().find("picture"), std::string::npos) << NotesText();
  // The game's drawing needs the game's files.
  EXPECT_TRUE(CardWindow->PlainTextButton->isChecked());
  EXPECT_FALSE(CardWindow->GameDrawingButton->isEnabled());
  EXPECT_FALSE(CardWindow->GameDrawing->isVisibleTo(CardWindow));

  const QRect boxText = Form1->ComboBox3->lineEdit()->geometry();
  Form1->ComboBox3->showPopup();
  Form1->ComboBox3->hidePopup();
  for (int index = 0; index < Form1->ComboBox3->Count(); ++index) {
    ASSERT_TRUE(Form1->ComboBox3->EntryPicture(index).isNull()) << index;
  }
  EXPECT_EQ(Form1->ComboBox3->lineEdit()->geometry(), boxText);
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(ItemPictureWindows, TheChosenArchiveGivesTheCardItsPictureRedWhenUnusableAndIsRemembered) {
  WriteTestArchive(game.File("DIABDAT.MPQ"), FullGame(1));
  LoadAndOpenCard(Sword());
  ChooseGameFiles(game.File("DIABDAT.MPQ"));
  EXPECT_EQ(dialogs.Asked().back().mode, toolkit::FileDialogMode::Open);
  EXPECT_EQ(dialogs.Asked().back().filter, "Game archives|*.mpq|All files|*");

  ASSERT_TRUE(CardWindow->PictureArea->isVisibleTo(CardWindow));
  EXPECT_EQ(CardWindow->PictureArea->Picture(), ExpectedImage(0x3C, 1, false));
  EXPECT_EQ(CardWindow->PictureArea->Cells().size(), QSize(28, 84));
  EXPECT_GT(CardWindow->Boxes.InfoBox->y(), CardWindow->PictureArea->geometry().bottom());
  EXPECT_EQ(LineText(), "Pictures from the game files in\n" + game.Path());
  EXPECT_EQ(ReadChosenGameFiles(home.File("config/kelvorn/kelvorn.conf")), game.File("DIABDAT.MPQ"));

  // The saved card holds the picture.
  dialogs.PickNext(folder.File("card.png"));
  CardWindow->SavePictureButton->click();
  ExpectPictureIn(QImage(QString::fromStdString(folder.File("card.png"))), ExpectedImage(0x3C, 1, false));

  Form1->CheckBox2->click();
  AwaitPicture();
  EXPECT_EQ(AwaitedPicture(ExpectedImage(0x3C, 1, true)), ExpectedImage(0x3C, 1, true));

  // The next start finds them again without being told.
  DestroyWindows();
  const auto catalogue = StandardCatalogue();
  Start(&catalogue);
  LoadAndOpenCard(Sword());
  AwaitPicture();
  EXPECT_EQ(AwaitedPicture(ExpectedImage(0x3C, 1, false)), ExpectedImage(0x3C, 1, false));
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(ItemPictureWindows, TheGraphicListHasPicturesOnceItFirstOpensAndTheClosedBoxStaysAsItWas) {
  Load(WriteItem("armour.hif", ItemFormat::Hif, [](RecordView& item) { item.SetWord(FieldId::Graphic, 0xE1); }));
  // Written after the start and the load: nothing was looked for before the pictures were wanted.
  // The working folder is looked in without a choice.
  WriteTestArchive(folder.File("hellfire.mpq"), FullGame(2));
  toolkit::ComboBox* list = Form1->ComboBox3;
  ASSERT_EQ(list->Count(), GraphicCount);
  EXPECT_TRUE(list->EntryPicture(0xE1).isNull()) << "made when the list opens";
  const QRect boxText = list->lineEdit()->geometry();
  const QSize boxSize = list->size();

  list->showPopup();
  for (const int graphic : {0x00, 0x3C, 0xA7, 0xA8, 0xE1, 0xE2}) {
    EXPECT_EQ(list->EntryPicture(graphic), ExpectedImage(graphic, 2, false)) << graphic;
  }
  list->hidePopup();
  EXPECT_EQ(list->lineEdit()->geometry(), boxText);
  EXPECT_EQ(list->size(), boxSize);
  EXPECT_EQ(list->Text(), "E1 - line 278");

  // Other game files chosen in the card window: the list's pictures are made again from them.
  WriteTestArchive(game.File("hellfire.mpq"), FullGame(6));
  OpenCard();
  ChooseGameFiles(game.File("hellfire.mpq"));
  list->showPopup();
  list->hidePopup();
  EXPECT_EQ(list->EntryPicture(0xE1), ExpectedImage(0xE1, 6, false));
}

TEST_F(ItemPictureWindows, BadGameFilesAndGraphicsGetANoteAndNothingElse) {
  game.WriteText("DIABDAT.MPQ", "not an archive");
  LoadAndOpenCard(Sword());
  ChooseGameFiles(game.File("DIABDAT.MPQ"));
  EXPECT_TRUE(CardWindow->PictureArea->Picture().isNull());
  EXPECT_EQ(CardWindow->PictureArea->Cells().size(), QSize(28, 84)) << "the bare cells";
  EXPECT_NE(NotesText().find("The game files have no picture for Graphic 3C: " + game.File("DIABDAT.MPQ") +
                             " is not an MPQ archive"),
            std::string::npos)
      << NotesText();

  WriteTestArchive(game.File("DIABDAT.MPQ"), FullGame(4));
  ChooseGameFiles(game.File("DIABDAT.MPQ"));
  Form1->ComboBox3->SetText("E5");
  AwaitPicture();
  EXPECT_TRUE(CardWindow->PictureArea->Cells().isEmpty());
  EXPECT_NE(NotesText().find("The game files have no picture for Graphic E5"), std::string::npos) << NotesText();
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(ItemPictureWindows, AChoiceThatCannotBeRememberedIsTakenForThisRunAndSaysSo) {
  WriteTestArchive(game.File("DIABDAT.MPQ"), FullGame(5));
  home.WriteText("config", "a file where the settings folder would be");
  LoadAndOpenCard(Sword());
  ChooseGameFiles(game.File("DIABDAT.MPQ"));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"The choice cannot be remembered in " +
                                                     home.File("config/kelvorn/kelvorn.conf") + ": Invalid filename."});
  EXPECT_EQ(CardWindow->PictureArea->Picture(), ExpectedImage(0x3C, 5, false));
}

// Each damaged archive, chosen in the card, is named there as damaged, whatever became of the
// reader; the editor goes on with its unsaved edit, and the card draws its lines without waiting
// for the picture.
TEST_F(ItemPictureWindows, ADamagedArchiveIsNamedOnTheCardAndTheEditorGoesOnWithItsEdits) {
  // The name typed in, as the user edits it.
  const auto typeName = [](const std::string& name) {
    Form1->Edit24->setFocus();
    QTest::keyClick(Form1->Edit24, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Form1->Edit24, QString::fromStdString(name));
    QApplication::processEvents();
  };
  LoadAndOpenCard(Sword());
  typeName("Edited Sword");
  for (const DamagedArchive& damaged : DamagedArchives()) {
    WriteDamagedArchive(game.File("DIABDAT.MPQ"), damaged);
    dialogs.PickNext(game.File("DIABDAT.MPQ"));
    CardWindow->GameFilesButton->click();
    // The card draws its lines before the picture comes, and the main window answers while the
    // reader works (on a damaged archive that stops it, for 2 seconds).
    const std::string said =
        "The game files have no picture for Graphic 3C: " + game.File("DIABDAT.MPQ") + " " + damaged.reason;
    const QDeadlineTimer drawn(60000);
    while (!CardWindow->AwaitingPicture() && NotesText().find(said) == std::string::npos && !drawn.hasExpired()) {
      QApplication::processEvents();
    }
    EXPECT_EQ(CardWindow->Boxes.NameLine->Text(), "Edited Sword") << damaged.what;
    typeName("Edited Sword 2");
    EXPECT_EQ(CardWindow->Boxes.NameLine->Text(), "Edited Sword 2") << damaged.what;
    AwaitPicture();
    EXPECT_TRUE(CardWindow->PictureArea->Picture().isNull()) << damaged.what;
    EXPECT_NE(NotesText().find(said), std::string::npos) << damaged.what << "\n" << NotesText();
    typeName("Edited Sword");
  }
  EXPECT_EQ(Form1->Edit24->Text(), "Edited Sword");
  EXPECT_TRUE(MessageTexts().empty());
}

// What the search passed over is in the card's hint: a settings file that names no place, an
// archive that is empty.
TEST_F(ItemPictureWindows, TheHintNamesWhatTheSearchPassedOver) {
  const std::string settings = home.File("config/kelvorn/kelvorn.conf");
  std::filesystem::create_directories(home.File("config/kelvorn"));
  home.WriteText("config/kelvorn/kelvorn.conf", "game-files=" + game.Path() + "\ngame-files=/else\n");
  LoadAndOpenCard(Sword());
  const std::string hint = CardWindow->PicturesLine->toolTip().toStdString();
  EXPECT_NE(hint.find("passed over: the settings file " + settings + " has more than one game-files= line"),
            std::string::npos)
      << hint;

  game.WriteText("diabdat.mpq", "");
  WriteTestArchive(folder.File("DIABDAT.MPQ"), FullGame(3));
  home.WriteText("config/kelvorn/kelvorn.conf", "game-files=" + game.Path() + "\n");
  DestroyWindows();
  const auto catalogue = StandardCatalogue();
  Start(&catalogue);
  LoadAndOpenCard(Sword());
  AwaitPicture();
  EXPECT_EQ(CardWindow->PictureArea->Picture(), ExpectedImage(0x3C, 3, false));
  EXPECT_EQ(CardWindow->PicturesLine->toolTip().toStdString(),
            folder.File("DIABDAT.MPQ") + "\npassed over: " + game.File("diabdat.mpq") + " is empty");
}

// With the game files found, the card is the game's own drawing of its boxes, at 2x by default
// and with no smoothing; the plain text stays a choice, and a picture of the card is at the game's
// own scale whatever the zoom.
TEST_F(ItemPictureWindows, TheGamesDrawingIsTheDefaultWithTheGameFilesAndPlainTextAChoice) {
  std::vector<TestArchiveFile> files = FullGame(1);
  for (const TestArchiveFile& file : box_art::BoxArtFiles()) files.push_back(file);
  WriteTestArchive(game.File("DIABDAT.MPQ"), files);
  LoadAndOpenCard(Sword());
  ChooseGameFiles(game.File("DIABDAT.MPQ"));

  ASSERT_TRUE(CardWindow->GameDrawingButton->isChecked());
  ASSERT_TRUE(CardWindow->GameDrawing->isVisibleTo(CardWindow));
  EXPECT_FALSE(CardWindow->Boxes.InfoBox->isVisibleTo(CardWindow));
  EXPECT_GT(CardWindow->GameDrawing->y(), CardWindow->CardPicture->geometry().bottom()) << "under the item's picture";
  const QImage drawn = CardWindow->GameDrawingImage->pixmap().toImage();
  ASSERT_EQ(drawn.size(), QSize(576, 120));
  // The panel's pixel at x 177 of its row 62, in the town palette, as a square of 2 x 2.
  const Bytes palette = PaletteFile(1);
  const std::size_t ground = (177 * 5 + 62 * 11) % 256;
  const QColor groundColour(palette[3 * ground], palette[3 * ground + 1], palette[3 * ground + 2]);
  for (const QPoint at : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
    EXPECT_EQ(drawn.pixelColor(at), groundColour) << at.x() << ", " << at.y();
  }
  EXPECT_NE(drawn.pixelColor(2, 0), groundColour);
  EXPECT_GE(CardWindow->width(), 576 + 16) << "as wide as the drawing";

  CardWindow->ZoomBox->setCurrentIndex(2);
  QApplication::processEvents();
  EXPECT_EQ(CardWindow->GameDrawingImage->pixmap().size(), QSize(864, 180));
  // Wider than the test's screen at 3x, the window stays on it and scrolls.
  EXPECT_TRUE(CardWindow->screen()->availableGeometry().contains(CardWindow->frameGeometry()));

  dialogs.PickNext(folder.File("card.png"));
  CardWindow->SavePictureButton->click();
  const QImage saved(QString::fromStdString(folder.File("card.png")));
  EXPECT_EQ(saved.size(), QSize(288, 84 + 8 + 60)) << "the picture over the box, at the game's scale";
  EXPECT_EQ(saved.pixelColor(0, 84 + 8), groundColour);

  QTest::mouseClick(CardWindow->PlainTextButton, Qt::LeftButton, {}, QPoint(6, 8));
  QApplication::processEvents();
  EXPECT_FALSE(CardWindow->GameDrawing->isVisibleTo(CardWindow));
  EXPECT_TRUE(CardWindow->Boxes.InfoBox->isVisibleTo(CardWindow));
  EXPECT_FALSE(CardWindow->ZoomBox->isEnabled());
  // The choice holds while the item changes.
  Form1->CheckBox2->click();
  QApplication::processEvents();
  EXPECT_FALSE(CardWindow->GameDrawing->isVisibleTo(CardWindow));
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(ItemPictureWindows, ADamagedFontShowsThePlainCardAndSaysWhy) {
  std::vector<TestArchiveFile> files = FullGame(1);
  files.push_back({box_art::PanelPath, box_art::PanelFile()});
  files.push_back({box_art::FontPath, EncodeCel({{0x05, 1, 2}})});
  WriteTestArchive(game.File("DIABDAT.MPQ"), files);
  LoadAndOpenCard(Sword());
  ChooseGameFiles(game.File("DIABDAT.MPQ"));
  EXPECT_FALSE(CardWindow->GameDrawing->isVisibleTo(CardWindow));
  EXPECT_TRUE(CardWindow->Boxes.InfoBox->isVisibleTo(CardWindow));
  EXPECT_NE(NotesText().find("The game's drawing of the box cannot be shown, so the card shows its plain text: "
                             "CtrlPan\\SmalText.CEL in " +
                             game.File("DIABDAT.MPQ") + " is damaged: frame 1 ends inside a run"),
            std::string::npos)
      << NotesText();
  EXPECT_TRUE(MessageTexts().empty());
}

}  // namespace
