// Drawing the card: the game's boxes, the lines the box loses and the notes, stacked from the top,
// with the notes taking the room that is left.

#include <algorithm>

#include "windows/ItemCardWindow.h"
#include "windows/ItemCardWindow_look.h"
#include "windows/main_window_words.h"

using namespace kelvorn;

namespace {

constexpr char noNotesText[] = "Nothing to note: the game shows the item as the card does.";

}  // namespace

void ItemCardWindow::Draw() {
  MainWindowItem item = MainWindowCard(mainWindow_);
  ShowPicture(item.card);
  ShowCard(item);
}

void ItemCardWindow::ShowCard(const MainWindowItem& item) {
  const std::optional<ItemCard>& card = item.card;
  // Where the game shows nothing, as for an empty place, the window draws no box either.
  const bool boxShown = card && card->boxShown;
  Boxes.Show(card ? &*card : nullptr);
  CardPicture->setVisible(boxShown);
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
  if (item.card->notes.empty()) {
    Notes->SetText(noNotesText);
    return;
  }
  const MainWindowWords words(mainWindow_, item.card->format);
  std::string text;
  for (const CardNote& note : item.card->notes) text += "\x95 " + NoteText(note, words) + "\n";
  Notes->SetText(text);
}

void ItemCardWindow::Layout() {
  using namespace card_look;
  // The game's boxes keep the game's size, centred; the notes and the lines under them take the
  // window's width, and the notes the height that is left.
  const QSize client = ClientSize();
  const int width = std::max(boxWidth, client.width() - 2 * margin);
  const int boxLeft = margin + (width - boxWidth) / 2;
  const int boxesTop = PictureArea->isVisibleTo(this) ? PictureArea->height() : 0;
  CardPicture->setGeometry(boxLeft, margin, boxWidth, Boxes.Stack(boxesTop));
  int top = margin;
  if (CardPicture->isVisibleTo(this)) {
    top = CardPicture->geometry().bottom() + 1 + margin / 2;
    GameLabel->move(boxLeft + boxWidth - GameLabel->width(), top);
    top = GameLabel->geometry().bottom() + 1 + margin / 2;
  }
  if (Boxes.LostBox->isVisibleTo(this)) {
    Boxes.LostBox->move(boxLeft, top);
    top = Boxes.LostBox->geometry().bottom() + 1 + margin;
  }
  const int buttonsTop = client.height() - margin - SavePictureButton->height();
  const int picturesLineTop = buttonsTop - margin / 2 - PicturesLine->height();
  Notes->setGeometry(margin, top, width, std::max(0, picturesLineTop - margin / 2 - top));
  PicturesLine->setGeometry(margin, picturesLineTop, width, PicturesLine->height());
  SavePictureButton->move(margin, buttonsTop);
  GameFilesButton->move(GameFilesButton->x(), buttonsTop);
  CloseButton->move(margin + width - CloseButton->width(), buttonsTop);
}
