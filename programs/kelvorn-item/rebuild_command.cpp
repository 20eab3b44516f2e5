// rebuild: an item as the game makes it again from its seed, whenever it reads the hero who carries it
// (every multiplayer game, and a new single-player game).

#include <memory>

#include "game/item_rebuild.h"
#include "items/item_files.h"
#include "programs/kelvorn-item/catalogue_entries.h"
#include "programs/kelvorn-item/commands.h"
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
  std::optional<std::string> output;  // none: printed
  bool singlePlayer = false;
};

int RebuildFile(const RebuildRequest& request, const ProgramOptions& options, Output& out) {
  std::optional<ItemFile> item = ReadItemOrReport(request.file);
  if (!item) return Failure;
  if (request.output && !OutputTakes(*item, *request.output)) return Failure;
  const RebuiltItem rebuilt = RebuildItem(item->View(), request.singlePlayer ? Players::Single : Players::Multi);
  if (!rebuilt.rebuilt) {
    ReportFileError(request.file, "not rebuilt here: " + rebuilt.notRebuiltReason);
    return Failure;
  }
  item->bytes = rebuilt.bytes;
  if (request.output) {
    try {
      WriteRecordFile(*request.output, item->bytes);
    } catch (const UserError& error) {
      ReportFileError(*request.output, error.what());
      return Failure;
    }
    return Success;
  }
  const std::vector<FieldId> fields = SelectedFields({});
  CatalogueEntries entries(!request.json);
  const bool loaded = LoadNamedOrDefault(options, DefaultCatalogueUse::Told, entries);
  if (request.json) {
    ItemJson json(item->format, fields);
    out << "[\n" << json.Of(*item, entries) << "\n]\n";
  } else {
    PrintItemText(*item, fields, entries, out);
  }
  return loaded ? Success : Failure;
}

}  // namespace

Command SetupRebuildCommand(CLI::App& program) {
  auto request = std::make_shared<RebuildRequest>();
  CLI::App* command = program.add_subcommand(
      "rebuild", "The item as the game rebuilds it from its seed in a multiplayer game, printed as show prints it");
  command->add_flag("--json", request->json, "As show --json prints it");
  command->add_option("-o,--output", request->output, "Writes the rebuilt item to OUT instead")->type_name("OUT");
  command->add_flag("--single-player", request->singlePlayer, "As a new single-player game rebuilds it");
  command->add_option("FILE", request->file, "An item file")->type_name("")->required();
  return {command,
          [request](const ProgramOptions& options, Output& out) { return RebuildFile(*request, options, out); }, true};
}

}  // namespace kelvorn::cli
