// card: each item as the game's information box shows it, with the notes where the game will
// surprise the user; as text for people, coloured on a terminal, or as one JSON document.

#include <memory>

#include "programs/kelvorn-item/card_json.h"
#include "programs/kelvorn-item/card_png.h"
#include "programs/kelvorn-item/card_text.h"
#include "programs/kelvorn-item/catalogue_entries.h"
#include "programs/kelvorn-item/commands.h"
#include "programs/kelvorn-item/exit_status.h"
#include "programs/kelvorn-item/game_files_option.h"
#include "programs/kelvorn-item/item_listing.h"
#include "programs/kelvorn-item/terminal_text.h"

namespace kelvorn::cli {

namespace {

struct CardRequest {
  std::vector<std::string> files;
  bool json = false;
  bool png = false;
  std::string out;
  int scale = 1;
  GameFilesOption gameFiles;
};

int PrintCards(const CardRequest& request, const ProgramOptions& options, Output& out) {
  if (request.png) return WriteGameCardPicture(request.files.front(), request.out, request.scale, request.gameFiles);
  // The notes write codes as the editor's boxes show them, by their catalogue lines; the card needs
  // the catalogue for nothing else.
  CatalogueEntries entries(!request.json);
  const bool catalogueRead = LoadNamedOrDefault(options, DefaultCatalogueUse::Quietly, entries);
  const bool coloured = StandardOutputTakesColours();
  const int status = PrintItems(request.files, request.json ? ListingForm::JsonArray : ListingForm::TextBlocks, out,
                                [&](ItemFile& item) {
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
  CLI::Option* json = card->add_flag("--json", request->json, "One JSON document: an array of the cards");
  CLI::Option* files = card->add_option("FILE", request->files, "Item files")->type_name("")->required();
  CLI::Option* png = card->add_flag("--png", request->png,
                                    "The game's own drawing of one item's box, from the game's files, as a PNG file");
  png->excludes(json);
  CLI::Option* output =
      card->add_option("-o,--output", request->out, "With --png: the PNG file to write")->type_name("OUT.png");
  output->needs(png);
  png->needs(output);
  card->add_option("--scale", request->scale, "With --png: each of the game's pixels N pixels wide (1 to 8)")
      ->type_name("N")
      ->check(CLI::Range(1, 8))
      ->needs(png);
  AddGameFilesOption(*card, request->gameFiles);
  request->gameFiles.option->needs(png);
  card->callback([request, files] {
    if (request->png && files->count() != 1) throw CLI::ValidationError("--png", "draws the box of one FILE");
  });
  return {card, [request](const ProgramOptions& options, Output& out) { return PrintCards(*request, options, out); },
          true};
}

}  // namespace kelvorn::cli
