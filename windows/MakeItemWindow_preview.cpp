// The card of the item being made, drawn again after every choice: the item made by the game's
// rules, or why the game would not make it.

#include "windows/MakeItemWindow.h"
#include "windows/ItemCardWindow_look.h"
#include "cards/item_card.h"
#include "files/user_error.h"
#include "toolkit/message_box.h"

using namespace kelvorn;

namespace {

constexpr char chooseBaseText[] = "Choose a base item.";

}  // namespace

void MakeItemWindow::Preview() {
  made_.reset();
  const std::optional<ItemChoices> choices = Choices();
  if (!choices) {
    RefusalLine->SetText(chooseBaseText);
  } else {
    try {
      made_ = MakeItem(*choices);
      RefusalLine->SetText("");
    } catch (const UserError& error) {
      RefusalLine->SetText(toolkit::ErrorBoxText(error.what()));
    }
  }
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
  if (!boxShown) return;
  GameLabel->SetText(CardGameText(card->format));
  CardPicture->resize(boxWidth, Boxes.Stack(0));
  int top = CardPicture->geometry().bottom() + 1 + margin / 2;
  GameLabel->move(CardPicture->x() + boxWidth - GameLabel->width(), top);
  top = GameLabel->geometry().bottom() + 1 + margin / 2;
  Boxes.LostBox->move(CardPicture->x(), top);
}
