#pragma once
// An item's card as text for people: a line naming the file, then the lines of the game's box in
// its order, the lines it loses, the unique item box and the notes, each under a caption.

#include "cards/item_card.h"
#include "programs/kelvorn-item/item_file.h"
#include "programs/kelvorn-item/output.h"

namespace kelvorn::cli {

// `coloured`: the game's colours as ANSI colours, for a terminal.
void PrintCardText(const ItemFile& item, const ItemCard& card, bool coloured, Output& out);

}  // namespace kelvorn::cli
