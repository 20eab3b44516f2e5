// rebuild: an item as the game makes it again from its seed, whenever it reads the hero who carries it
// (every multiplayer game, and a new single-player game).

#include <memory>

#include "game/item_rebuild.h"
#include "items/item_files.h"
#include "programs/kelvorn-item/catalogue_entries.h"
#include "programs/kelvorn-item/declared_commands.h"
#include "programs/kelvorn-item/exit_status.h"
#include "programs/kelvorn-item/field_names.h"
#include "programs/kelvorn-item/item_file.h"
#include "programs/kelvorn-item/item_json.h"
#include "programs/kelvorn-item/item_text.h"
#include "programs/kelvorn-item/report.h"

namespace kelvorn::cli {

namespace {

struct RebuildRequest {
  std::string file;
  bool json = false;
  // An optional and not an empty string, so that leaving out -o can be told from any text given to
  // it.
  std::optional<std::string> output;  // none: printed
  bool singlePlayer = false;
};

class RebuildCommand : public Command {
 public:
  explicit RebuildCommand(CLI::App& program)
      : Command(program, "rebuild",
                "The item as the game rebuilds it from its seed in a multiplayer game, printed as show prints it",
                CommandKind::PrintsEntries) {
    CLI::App& command = Subcommand();
    command.add_flag("--json", request_.json, "As show --json prints it");
    command.add_option("-o,--output", request_.output, "Writes the rebuilt item to OUT instead")->type_name("OUT");
    command.add_flag("--single-player", request_.singlePlayer, "As a new single-player game rebuilds it");
    command.add_option("FILE", request_.file, "An item file")->type_name("")->required();
  }

 private:
  int RebuildFile(const RebuildRequest& request, const ProgramOptions& options, Output& out) {
    std::optional<ItemFile> item = ReadItem(request.file);
    if (!item) return Failure;
    // Asked before the rebuild, while the item still has the bytes that were read, so an
    // unsuitable output ends the command early.
    if (request.output && !OutputTakes(*item, *request.output)) return Failure;
    // Multiplayer is the default and --single-player the exception; the choice is passed on
    // because the two kinds of game do not rebuild an item alike.
    const RebuiltItem rebuilt = RebuildItem(item->View(), request.singlePlayer ? Players::Single : Players::Multi);
    // An item that cannot be rebuilt gives a reason in place of bytes. Leaving here keeps the
    // original bytes from being printed or written as if they were the result.
    if (!rebuilt.rebuilt) {
      Refuse(request.file, UserError("not rebuilt here: " + rebuilt.notRebuiltReason));
      return Failure;
    }
    // Only the bytes are replaced: the path and the format stay those of the file that was read,
    // and the printers below work on this same item.
    item->bytes = rebuilt.bytes;
    // Ends before the catalogue is loaded, since only the printed forms take entries from it.
    if (request.output) {
      WriteItem(*request.output, item->bytes);
      return Success;
    }
    const std::vector<FieldId> fields = SelectedFields({});
    CatalogueEntries entries(!request.json);
    // Loaded before the choice of form, because both the JSON and the text are given these
    // entries.
    LoadCatalogue(options, DefaultCatalogueUse::Told, entries);
    if (request.json) {
      ItemJson json(item->format, fields);
      // Of gives the text of a single item, so the brackets are added here: the result is an array
      // with one element.
      out << "[\n" << json.Of(*item, entries) << "\n]\n";
    } else {
      PrintItemText(*item, fields, entries, out);
    }
    return Success;
  }

  int Execute(const ProgramOptions& options, Output& out) override { return RebuildFile(request_, options, out); }

  // Bound to the options by reference in the constructor; its values count only once the command
  // line has been parsed.
  RebuildRequest request_;
};

}  // namespace

std::unique_ptr<Command> DeclareRebuildCommand(CLI::App& program) { return std::make_unique<RebuildCommand>(program); }

}  // namespace kelvorn::cli
