#pragma once
// The item card of what the main window shows, as its save would store it.

#include <optional>

#include "windows/Glavni.h"
#include "cards/item_card.h"

// The card, or why there is none, in the window's words.
struct MainWindowItem {
  std::optional<kelvorn::ItemCard> card;
  const char* noCard = nullptr;
};

// The document's record with what the window learnt of its controls as it showed the item and
// stored each edit: no control is read again. A text that cannot be stored is named in a
// note ahead of the card's own, and the other fields still go in; so is a value of the loaded item
// that a box cannot show, where the card, as a save, takes the box's instead. There is no card when
// the last file loaded was no item file, and while every box is empty, as after start.
MainWindowItem MainWindowCard(const TForm1& window);
// The document's record as a save would store the controls: with a control's own value where the
// control cannot show the item's. The item has a format.
kelvorn::ItemRecord MainWindowRecord(const TForm1& window);
