#pragma once
// The item card of what the main window shows, as its save would store it.

#include <optional>

#include "windows/Glavni.h"
#include "cards/item_card.h"

// The texts of the window's controls are stored into a copy of the current record, field by field in
// the save's order; the record itself is not touched. A text that cannot be stored is named in a
// note ahead of the card's own, and the other fields still go in. None when there is no item.
std::optional<kelvorn::ItemCard> MainWindowCard(const TForm1& window);
