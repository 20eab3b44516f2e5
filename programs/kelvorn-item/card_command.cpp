// card: each item as the game's information box shows it, with the notes where the game will
// surprise the user; as text for people, coloured on a terminal, or as one JSON document.

#include <memory>

#include "programs/kelvorn-item/card_json.h"
#include "programs/kelvorn-item/card_text.h"
#include "programs/kelvorn-item/catalogue_entries.h"
#include "programs/kelvorn-item/commands.h"
#include "programs/kelvorn-item/exit_status.h"
#include "programs/kelvorn-item/item_listing.h"
#include "programs/kelvorn-item/terminal_text.h"

namespace kelvorn::cli {

namespace {

struct CardRequest {
  std::vector<std::string> files;
  bool json = false;
};

int PrintCards(const CardRequest& request, const ProgramOptions& options, Output& out) {
  // The notes write codes as the editor's boxes show them, by their catalogue lines; the card needs
  // the catalogue for nothing else.
  CatalogueEntries entries(!request.json);
  const bool catalogueRead = LoadNamedOrDefault(options, DefaultCatalogueUse::Quietly, entries);
  const bool coloured = StandardOutputTakesColours();
  const int status = PrintItems(request.files, request.json ? ListingForm::JsonArray : ListingForm::TextBlocks,
                                out, [&](ItemFile& item) {
                                  const ItemCard card = BuildItemCard(item.View());
                                  if (request.json) {
                                    out << CardJson(item, card);
                                  } else {
                                    PrintCardText(item, card, coloured, out);
                                  }
                                });
  return catalogueRead ? status : Failure;
}

}  // namespace

Command SetupCardCommand(CLI::App& program) {
  auto request = std::make_shared<CardRequest>();
  CLI::App* card = program.add_subcommand(
      "card", "The item card: each item as the game shows it, with notes where the game will surprise");
  card->add_flag("--json", request->json, "One JSON document: an array of the cards");
  card->add_option("FILE", request->files, "Item files")->type_name("")->required();
  return {card, [request](const ProgramOptions& options, Output& out) { return PrintCards(*request, options, out); },
          true};
}

}  // namespace kelvorn::cli
