// card: each item as the game's information box shows it, with the notes where the game will
// surprise the user; as text for people, coloured on a terminal, or as one JSON document.

#include "card_json.h"
#include "card_text.h"
#include "commands.h"
#include "item_listing.h"
#include "terminal_text.h"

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
