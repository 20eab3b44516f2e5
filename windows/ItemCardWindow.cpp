#include "windows/ItemCardWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include "windows/ItemCardWindow_look.h"
#include "files/whole_file_write.h"
#include "windows/main_window_card.h"
#include "toolkit/accessible_text.h"
#include "toolkit/code_page.h"
#include "toolkit/colors.h"
#include "toolkit/picture.h"

using namespace kelvorn;

ItemCardWindow* CardWindow = nullptr;

namespace {

constexpr char pictureFilter[] = "PNG picture|*.png";
constexpr char pictureExtension[] = "png";

// The item's own name (Western1252 bytes) as a picture's file name in the folder of the item file,
// or the item file's name where the item has none; empty where there is neither.
std::string SuggestedPicturePath(const std::string& itemPath, const std::string& itemName) {
  const QFileInfo item(QFile::decodeName(itemPath.c_str()));
  // A "/" would make the name a path into another folder.
  QString name = toolkit::ToDisplay(itemName, toolkit::CodePage::Western1252).trimmed().replace('/', '-');
  if (name.isEmpty()) name = item.completeBaseName();
  if (name.isEmpty()) return "";
  name += QLatin1Char('.') + QLatin1String(pictureExtension);
  return QFile::encodeName(itemPath.empty() ? name : item.absoluteDir().filePath(name)).toStdString();
}
constexpr char gameFilesFilter[] = "Game archives|*.mpq|All files|*";
// Two lines of the window's font.
constexpr int picturesLineHeight = 28;

QWidget* NewCardPicture(QWidget* window) {
  auto* picture = new QWidget(window);
  picture->setGeometry(card_look::margin, card_look::pictureTop, card_look::boxWidth, card_look::infoBoxHeight);
  toolkit::SetBackgroundColor(*picture, card_look::ground);
  return picture;
}

constexpr int viewRowTop = card_look::margin;

}  // namespace

ItemCardWindow::ItemCardWindow(TForm1& mainWindow, std::vector<QWidget*> recordChangers, ItemPictures& pictures)
    : toolkit::Form(&mainWindow),
      CardPicture(NewCardPicture(this)),
      Boxes(CardPicture, this),
      mainWindow_(mainWindow),
      pictures_(pictures),
      watch_(this, [this] {
        if (isVisible()) Draw();
      }) {
  using namespace card_look;
  SetCaption("Item card");
  // Opened with F2 while the user edits, it leaves the keyboard with the main window.
  setAttribute(Qt::WA_ShowWithoutActivating);

  GameDrawingButton = new toolkit::RadioButton(this, margin, viewRowTop + 2, 112, "Game's &drawing");
  PlainTextButton = new toolkit::RadioButton(this, margin + 118, viewRowTop + 2, 80, "Plain &text");
  ZoomBox = new toolkit::ChoiceBox(this, margin + boxWidth - zoomBoxWidth, viewRowTop, zoomBoxWidth);
  ZoomBox->SetItems({"1x", "2x", "3x"});
  ZoomBox->SetItemIndex(defaultZoom - 1);
  toolkit::SetAccessibleText(*ZoomBox, "Zoom", "The game's drawing, each of its pixels enlarged this many times");
  ZoomBox->setToolTip(QStringLiteral("Zoom"));

  PictureArea = new InventoryPicture(CardPicture, 0, 0, boxWidth);
  PictureArea->hide();
  GameDrawing = new QScrollArea(this);
  GameDrawing->setFrameShape(QFrame::NoFrame);
  toolkit::SetBackgroundColor(*GameDrawing, Qt::black);
  GameDrawingImage = new QLabel;
  GameDrawing->setWidget(GameDrawingImage);
  GameDrawing->hide();
  toolkit::SetAccessibleText(*GameDrawingImage, "The game's drawing", "The item's boxes as the game draws them");

  GameLabel = new toolkit::Label(this, margin, 0, "");
  Notes = new toolkit::TextViewer(this, margin, 0, boxWidth, 0);
  Notes->SetCodePage(toolkit::CodePage::Western1252);
  PicturesLine = new toolkit::Label(this, margin, 0, boxWidth, picturesLineHeight, "");
  SavePictureButton = new toolkit::Button(this, margin, 0, 97, "Save &picture...");
  GameFilesButton = new toolkit::Button(this, margin + 97 + 6, 0, 85, "&Game files...");
  CloseButton = new toolkit::Button(this, margin + boxWidth - 75, 0, 75, "&Close");

  toolkit::SetAccessibleText(*Notes, "Notes", "Where the game will surprise you");
  toolkit::SetAccessibleText(*CardPicture, "Item card", "The item's picture and the game's boxes");

  // As tall as the main window, so that it stands beside it as one piece.
  SetClientSize(clientWidth, mainWindow.height());

  PictureDialog.SetTitle("Save the item card as a picture");
  PictureDialog.SetFilter(pictureFilter);
  PictureDialog.SetDefaultExtension(pictureExtension);

  GameFilesDialog.SetTitle("Where the game is: choose DIABDAT.MPQ or hellfire.mpq");
  GameFilesDialog.SetFilter(gameFilesFilter);

  // Only the user's choice of a view holds: the window's own choice follows the game files.
  for (toolkit::RadioButton* view : {GameDrawingButton, PlainTextButton}) {
    connect(view, &QAbstractButton::clicked, this, [this] {
      toolkit::RunGuarded([this] {
        viewChosen_ = true;
        watch_.Request();
      });
    });
  }
  ZoomBox->SetOnChange([this] { watch_.Request(); });
  SavePictureButton->SetOnClick([this] { SavePictureButtonClick(); });
  GameFilesButton->SetOnClick([this] { GameFilesButtonClick(); });
  CloseButton->SetOnClick([this] { Close(); });
  AddShortcut(QKeySequence(Qt::Key_F2), [this] { OpenOrClose(); });
  mainWindow.AddShortcut(QKeySequence(Qt::Key_F2), [this] { OpenOrClose(); });
  watch_.WatchControlsOf(mainWindow);
  for (QWidget* changer : recordChangers) watch_.WatchClosingOf(*changer);
  mainWindow.AddOnFormatLoaded([this] { watch_.Request(); });
  // The document outlives the window.
  mainWindow.Document.AddListener([window = QPointer<ItemCardWindow>(this)](DocumentChange) {
    if (window) window->watch_.Request();
  });
  mainWindow.LendUndoTo(*this);
  pictures.AddOnChange([this] {
    answer_.reset();
    asked_.reset();
    boxesAnswer_.reset();
    boxesAsked_.reset();
    watch_.Request();
  });
}

void ItemCardWindow::OpenOrClose() {
  if (isVisible()) {
    Close();
    return;
  }
  Draw();
  // Tall enough for a few notes under the item's picture; the screen may leave less.
  if (Notes->height() < card_look::openingNotesHeight) {
    resize(width(), height() + card_look::openingNotesHeight - Notes->height());
  }
  PlaceBeside(mainWindow_);
  show();
}

void ItemCardWindow::SavePictureButtonClick() {
  // The button is enabled only while there is a card.
  const std::optional<ItemCard> card = MainWindowCard(mainWindow_).card;
  if (!card) return;
  PictureDialog.SetFileName(SuggestedPicturePath(mainWindow_.SaveDialog1.FileName(), card->name.text));
  if (!PictureDialog.Execute()) return;
  WriteWholeFile(PictureDialog.FileName(), ShowsGameDrawing() ? toolkit::PngBytes(GameDrawingAtGameScale(true))
                                                              : toolkit::PngPicture(*CardPicture));
}

void ItemCardWindow::resizeEvent(QResizeEvent* event) {
  // Layout places the notes and buttons, so the constructor creates them before it sets the
  // window's size.
  toolkit::Form::resizeEvent(event);
  Layout();
}
