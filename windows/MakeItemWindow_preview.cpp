// The card of the item being made, drawn again after every choice: the item made by the game's
// rules, or why the game would not make it.

#include "windows/MakeItemWindow.h"
#include "windows/ItemCardWindow_look.h"
#include "cards/item_card.h"
#include "files/user_error.h"
#include "toolkit/colors.h"
#include "toolkit/message_box.h"

using namespace kelvorn;

namespace {

constexpr char chooseBaseText[] = "Choose a base item.";
const QColor refusalColour(0xA0, 0x10, 0x10);

}  // namespace

void MakeItemWindow::Preview() {
  made_.reset();
  std::string line;
  if (Base() == nullptr) {
    line = chooseBaseText;
  } else {
    try {
      made_ = Drawn() ? DrawnItem() : MakeItem(*Choices());
    } catch (const UserError& error) {
      line = toolkit::ErrorBoxText(error.what());
    }
  }
  if (!goldNote_.empty()) line = goldNote_ + (line.empty() ? "" : " ") + line;
  RefusalLine->SetText(line);
  // A refusal in red; a note in the window's own colour.
  toolkit::SetTextColor(*RefusalLine, made_ ? palette().color(QPalette::WindowText) : refusalColour);
  UseButton->setEnabled(made_.has_value());
  ShowCard();
}

void MakeItemWindow::ShowCard() {
  using namespace card_look;
  std::optional<ItemCard> card;
  if (made_) {
    ItemRecord bytes = made_->bytes;
    card = BuildItemCard(RecordView(bytes, made_->game));
  }
  const bool boxShown = card && card->boxShown;
  Boxes.Show(card ? &*card : nullptr);
  CardPicture->setVisible(boxShown);
  GameLabel->setVisible(boxShown);
  CardPlace->setVisible(!boxShown);
  RebuildLine->setVisible(boxShown);
  if (!boxShown) return;
  GameLabel->SetText(CardGameText(card->format));
  CardPicture->resize(boxWidth, Boxes.Stack(0));
  int top = CardPicture->geometry().bottom() + 1 + margin / 2;
  GameLabel->move(CardPicture->x() + boxWidth - GameLabel->width(), top);
  top = GameLabel->geometry().bottom() + 1 + margin / 2;
  Boxes.LostBox->move(CardPicture->x(), top);
  if (Boxes.LostBox->isVisibleTo(this)) top = Boxes.LostBox->geometry().bottom() + 1 + margin / 2;
  RebuildLine->SetText(RebuildText(*card));
  RebuildLine->setGeometry(CardPicture->x(), top, boxWidth, height() - top - margin);
}
