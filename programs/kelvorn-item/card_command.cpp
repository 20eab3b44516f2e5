// card: each item as the game's information box shows it, with the notes where the game will
// surprise the user; as text for people, coloured on a terminal, or as one JSON document.

#include <memory>

#include "programs/kelvorn-item/card_json.h"
#include "programs/kelvorn-item/card_png.h"
#include "programs/kelvorn-item/card_text.h"
#include "programs/kelvorn-item/catalogue_entries.h"
#include "programs/kelvorn-item/declared_commands.h"
#include "programs/kelvorn-item/exit_status.h"
#include "programs/kelvorn-item/game_files_option.h"
#include "programs/kelvorn-item/terminal_text.h"

namespace kelvorn::cli {

namespace {

class CardCommand : public Command {
 public:
  explicit CardCommand(CLI::App& program)
      : Command(program, "card",
                "The item card: each item as the game shows it, with notes where the game will surprise",
                CommandKind::PrintsEntries) {
    CLI::App& card = Subcommand();
    CLI::Option* json = card.add_flag("--json", json_, "One JSON document: an array of the cards");
    CLI::Option* files = card.add_option("FILE", files_, "Item files")->type_name("")->required();
    CLI::Option* png =
        card.add_flag("--png", png_, "The game's own drawing of one item's box, from the game's files, as a PNG file");
    png->excludes(json);
    CLI::Option* output =
        card.add_option("-o,--output", out_, "With --png: the PNG file to write")->type_name("OUT.png");
    output->needs(png);
    png->needs(output);
    card.add_option("--scale", scale_, "With --png: each of the game's pixels N pixels wide (1 to 8)")
        ->type_name("N")
        ->check(CLI::Range(1, 8))
        ->needs(png);
    AddGameFilesOption(card, gameFiles_);
    gameFiles_.option->needs(png);
    card.callback([this, files] {
      if (png_ && files->count() != 1) throw CLI::ValidationError("--png", "draws the box of one FILE");
    });
  }

 private:
  int Execute(const ProgramOptions& options, Output& out) override {
    if (png_) {
      std::optional<ItemFile> item = ReadItem(files_.front());
      if (!item) return Failure;
      return WriteGameCardPicture(*item, out_, scale_, gameFiles_);
    }
    // The notes write codes as the editor's boxes show them, by their catalogue lines; the card needs
    // the catalogue for nothing else.
    CatalogueEntries entries(!json_);
    LoadCatalogue(options, DefaultCatalogueUse::Quietly, entries);
    const bool coloured = StandardOutputTakesColours();
    PrintEachItem(files_, json_ ? ListingForm::JsonArray : ListingForm::TextBlocks, out, [&](ItemFile& item) {
      const ItemCard card = BuildItemCard(item.View());
      if (json_) {
        out << CardJson(item, card);
      } else {
        PrintCardText(item, card, coloured, out);
      }
    });
    return Success;
  }

  std::vector<std::string> files_;
  bool json_ = false;
  bool png_ = false;
  std::string out_;
  int scale_ = 1;
  GameFilesOption gameFiles_;
};

}  // namespace

std::unique_ptr<Command> DeclareCardCommand(CLI::App& program) { return std::make_unique<CardCommand>(program); }

}  // namespace kelvorn::cli
