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

// The texts of the window's controls are stored into a copy of the current record, field by field in
// the save's order; the record itself is not touched. A text that cannot be stored is named in a
// note ahead of the card's own, and the other fields still go in; so is a value of the loaded item
// that a box cannot show, where the card, as a save, takes the box's instead. There is no card when
// the last file loaded was no item file, and while every box is empty, as after start.
MainWindowItem MainWindowCard(const TForm1& window);
