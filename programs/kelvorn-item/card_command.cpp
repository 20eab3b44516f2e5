// card: each item as the game's information box shows it, with the notes where the game will
// surprise the user; as text for people, coloured on a terminal, or as one JSON document.

#include "programs/kelvorn-item/card_json.h"
#include "programs/kelvorn-item/card_text.h"
#include "programs/kelvorn-item/commands.h"
#include "programs/kelvorn-item/item_listing.h"
#include "programs/kelvorn-item/terminal_text.h"

namespace kelvorn::cli {

int PrintCards(const CardRequest& request, Output& out) {
  const bool coloured = StandardOutputTakesColours();
  return PrintItems(request.files, request.json, out, [&](ItemFile& item) {
    const ItemCard card = BuildItemCard(item.View());
    if (request.json) {
      out << CardJson(item, card);
    } else {
      PrintCardText(item, card, coloured, out);
    }
  });
}

}  // namespace kelvorn::cli
