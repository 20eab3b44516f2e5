// card: each item as the game's information box shows it, with the notes where the game will
// surprise the user; as text for people, coloured on a terminal, or as one JSON document.

#include <unistd.h>

#include <memory>

#include "programs/kelvorn-item/card_json.h"
#include "programs/kelvorn-item/catalogue_entries.h"
#include "programs/kelvorn-item/exit_status.h"
#include "programs/kelvorn-item/card_text.h"
#include "programs/kelvorn-item/commands.h"
#include "programs/kelvorn-item/item_listing.h"
#include "programs/kelvorn-item/terminal_text.h"

namespace kelvorn::cli {

namespace {

struct CardRequest {
  std::vector<std::string> files;
  bool json = false;
};

// The notes write codes as the editor's boxes show them, by their catalogue lines. The card needs
// no catalogue for anything else, so one that is not found where the editor looks leaves the codes
// as their digits; one named with --catalogue must be there and complete.
bool ReadCatalogue(const ProgramOptions& options) {
  if (!options.catalogueNamed && ::access(options.catalogue.c_str(), F_OK) != 0) return true;
  CatalogueEntries entries;
  return entries.Load(options.catalogue);
}

int PrintCards(const CardRequest& request, const ProgramOptions& options, Output& out) {
  const bool catalogueRead = ReadCatalogue(options);
  const bool coloured = StandardOutputTakesColours();
  const int status = PrintItems(request.files, request.json, out, [&](ItemFile& item) {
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
  return {card, [request](const ProgramOptions& options, Output& out) { return PrintCards(*request, options, out); }};
}

}  // namespace kelvorn::cli
