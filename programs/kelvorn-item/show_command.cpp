// show: every field of each item, as text for people or as one JSON document, one item at a time.

#include <memory>
#include <optional>

#include "programs/kelvorn-item/catalogue_entries.h"
#include "programs/kelvorn-item/commands.h"
#include "programs/kelvorn-item/exit_status.h"
#include "programs/kelvorn-item/item_file.h"
#include "programs/kelvorn-item/item_json.h"
#include "programs/kelvorn-item/item_listing.h"
#include "programs/kelvorn-item/item_text.h"

namespace kelvorn::cli {

namespace {

struct ShowRequest {
  std::vector<std::string> files;
  bool json = false;
};

int ShowItems(const ShowRequest& request, const std::string& catalogue, Output& out) {
  CatalogueEntries entries;
  const bool loaded = entries.Load(catalogue);
  std::optional<ItemJson> hifJson;
  std::optional<ItemJson> itmJson;
  const int status = PrintItems(request.files, request.json, out, [&](ItemFile& item) {
    if (!request.json) {
      PrintItemText(item, entries, out);
      return;
    }
    std::optional<ItemJson>& json = item.format == ItemFormat::Hif ? hifJson : itmJson;
    if (!json) json.emplace(item.format);
    out << json->Of(item, entries);
  });
  return loaded ? status : Failure;
}

}  // namespace

Command SetupShowCommand(CLI::App& program) {
  auto request = std::make_shared<ShowRequest>();
  CLI::App* show = program.add_subcommand(
      "show", "Every field of each item: offset, size, bytes, text, and the entry of --catalogue");
  show->add_flag("--json", request->json, "One JSON document: an array of the items");
  show->add_option("FILE", request->files, "Item files")->type_name("")->required();
  return {show, [request](const ProgramOptions& options, Output& out) {
            return ShowItems(*request, options.catalogue, out);
          }};
}

}  // namespace kelvorn::cli
