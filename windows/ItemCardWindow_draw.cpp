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
  for (const CardNote& note : item.card->notes) {
    // A list's lines stand under the note's words, past its bullet.
    std::string mark = "\x95 ";
    for (const std::string& line : NoteTextLines(NoteText(note, words), "    ")) {
      text += mark + line + "\n";
      mark.clear();
    }
  }
  Notes->SetText(text);
}

void ItemCardWindow::Layout() {
  using namespace card_look;
  const int boxesTop = PictureArea->isVisibleTo(this) ? PictureArea->height() : 0;
  CardPicture->resize(boxWidth, Boxes.Stack(boxesTop));
  int top = margin;
  if (CardPicture->isVisibleTo(this)) {
    top = CardPicture->geometry().bottom() + 1 + margin / 2;
    GameLabel->move(margin + boxWidth - GameLabel->width(), top);
    top = GameLabel->geometry().bottom() + 1 + margin / 2;
  }
  if (Boxes.LostBox->isVisibleTo(this)) {
    Boxes.LostBox->move(margin, top);
    top = Boxes.LostBox->geometry().bottom() + 1 + margin;
  }
  const int buttonsTop = height() - margin - SavePictureButton->height();
  const int picturesLineTop = buttonsTop - margin / 2 - PicturesLine->height();
  Notes->setGeometry(margin, top, boxWidth, std::max(0, picturesLineTop - margin / 2 - top));
  PicturesLine->move(margin, picturesLineTop);
  SavePictureButton->move(margin, buttonsTop);
  GameFilesButton->move(GameFilesButton->x(), buttonsTop);
  CloseButton->move(margin + boxWidth - CloseButton->width(), buttonsTop);
}
