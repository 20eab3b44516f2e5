#pragma once
// A card's lines as the game's boxes print them, for the game's own drawing of the boxes
// (pictures/game_boxes.h): the name and the lines the information box shows, in the box's colour,
// and the unique item box's title and powers.

#include <optional>

#include "cards/item_card.h"
#include "game/box_text.h"

namespace kelvorn {

// Nothing for a card whose box the game does not show (an empty place).
std::optional<InfoBoxText> InfoBoxTextOf(const ItemCard& card);
std::optional<UniqueBoxText> UniqueBoxTextOf(const ItemCard& card);

}  // namespace kelvorn
