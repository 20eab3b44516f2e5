// Drawing the card: the game's boxes, the lines the box loses and the notes, stacked from the top,
// with the notes taking the room that is left.

#include <QScrollBar>
#include <algorithm>

#include "windows/ItemCardWindow.h"
#include "windows/ItemCardWindow_look.h"
#include "windows/main_window_words.h"
#include "cards/note_wordings.h"
#include "toolkit/code_page.h"

using namespace kelvorn;

namespace {

constexpr char noNotesText[] = "Nothing to note: the game shows the item as the card does.";

}  // namespace

void ItemCardWindow::Draw() {
  MainWindowItem item = MainWindowCard(mainWindow_);
  ShowPicture(item.card);
  ShowGameDrawing(item.card);
  ShowCard(item);
}

void ItemCardWindow::ShowCard(const MainWindowItem& item) {
  using namespace card_look;
  const std::optional<ItemCard>& card = item.card;
  // Where the game shows nothing, as for an empty place, the window draws no box either.
  const bool boxShown = card && card->boxShown;
  Boxes.Show(card ? &*card : nullptr);
  // The game's drawing stands where the plain boxes would; the lines the game loses stay apart.
  const bool drawing = ShowsGameDrawing();
  Boxes.InfoBox->setVisible(!drawing);
  if (drawing) Boxes.UniqueBox->hide();
  CardPicture->setVisible(boxShown && (!drawing || PictureArea->isVisibleTo(CardPicture)));
  // As wide as the game's drawing at its zoom, with room for a scroll bar beside it, and back to the
  // card's own width without it. The drawing comes when the archive reader answers, so the width is
  // the one it will take: the window is placed at the size it keeps.
  const bool drawingFailed = card && std::any_of(card->notes.begin(), card->notes.end(), [](const CardNote& note) {
                               return note.kind == NoteKind::NoGameDrawing;
                             });
  const bool drawingWanted =
      boxShown && GameDrawingButton->isEnabled() && GameDrawingButton->isChecked() && !drawingFailed;
  const int drawingWidth =
      drawingWanted ? InfoBoxWidth * Zoom() + GameDrawing->verticalScrollBar()->sizeHint().width() : 0;
  const int fitting = std::max(clientWidth, drawingWidth + 2 * margin);
  if (fitting != fittedWidth_) {
    fittedWidth_ = fitting;
    SetClientSize(fitting, height());
    if (isVisible()) KeepOnScreen();
  }
  GameLabel->setVisible(boxShown);
  if (boxShown) GameLabel->SetText(CardGameText(card->format));
  ShowNotes(item);
  SavePictureButton->setEnabled(boxShown);
  Layout();
}

void ItemCardWindow::ShowNotes(const MainWindowItem& item) {
  if (!item.card) {
    Notes->SetText(item.noCard);
    return;
  }
  std::string text;
  // What a typed text stores, first: it is what the user did last.
  for (const std::string& note : mainWindow_.StoreNotes()) {
    text += "\x95 " + toolkit::FromDisplay(QString::fromUtf8(note.c_str()), toolkit::CodePage::Western1252) + "\n";
  }
  const MainWindowWords words(mainWindow_, item.card->format);
  for (const CardNote& note : item.card->notes) {
    // A list's lines stand under the note's words, past its bullet.
    std::string mark = "\x95 ";
    for (const std::string& line : NoteTextLines(NoteText(note, words), "    ")) {
      text += mark + line + "\n";
      mark.clear();
    }
  }
  Notes->SetText(text.empty() ? noNotesText : text);
}

void ItemCardWindow::Layout() {
  using namespace card_look;
  // The notes and the lines under them take the window's width, and the notes the height that is
  // left; the plain boxes keep the game's size, centred.
  const QSize client = ClientSize();
  const int contentWidth = std::max(boxWidth, client.width() - 2 * margin);
  const int boxesTop = PictureArea->isVisibleTo(this) ? PictureArea->height() : 0;
  const bool drawing = ShowsGameDrawing();
  const int boxLeft = drawing ? margin : margin + (contentWidth - boxWidth) / 2;
  CardPicture->setGeometry(boxLeft, CardPicture->y(), drawing ? contentWidth : boxWidth,
                           drawing ? boxesTop : Boxes.Stack(boxesTop));
  PictureArea->resize(CardPicture->width(), PictureArea->height());
  ZoomBox->move(margin + contentWidth - ZoomBox->width(), ZoomBox->y());
  const int buttonsTop = client.height() - margin - SavePictureButton->height();
  const int picturesLineTop = buttonsTop - margin / 2 - PicturesLine->height();
  int top = pictureTop;
  if (CardPicture->isVisibleTo(this)) top = CardPicture->geometry().bottom() + 1;
  if (drawing) {
    // The notes keep a few lines whatever the drawing's size.
    const int room = picturesLineTop - top - GameLabel->height() - 2 * margin - minimumNotesHeight;
    GameDrawing->setGeometry(margin, top, contentWidth, std::max(0, std::min(GameDrawingImage->height(), room)));
    top = GameDrawing->geometry().bottom() + 1;
  }
  if (CardPicture->isVisibleTo(this) || drawing) {
    top += margin / 2;
    GameLabel->move(boxLeft + CardPicture->width() - GameLabel->width(), top);
    top = GameLabel->geometry().bottom() + 1 + margin / 2;
  }
  if (Boxes.LostBox->isVisibleTo(this)) {
    Boxes.LostBox->move(boxLeft, top);
    top = Boxes.LostBox->geometry().bottom() + 1 + margin;
  }
  Notes->setGeometry(margin, top, contentWidth, std::max(0, picturesLineTop - margin / 2 - top));
  PicturesLine->setGeometry(margin, picturesLineTop, contentWidth, PicturesLine->height());
  SavePictureButton->move(margin, buttonsTop);
  GameFilesButton->move(GameFilesButton->x(), buttonsTop);
  CloseButton->move(margin + contentWidth - CloseButton->width(), buttonsTop);
}
