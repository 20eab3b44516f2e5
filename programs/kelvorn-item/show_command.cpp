// show: every field of each item, or the fields asked for, as text for people, as one JSON document,
// or as one line of tab-separated texts per item, one item at a time.

#include <algorithm>
#include <memory>
#include <optional>

#include "catalogue/catalogue_lists.h"
#include "items/item_files.h"
#include "programs/kelvorn-item/command_errors.h"
#include "programs/kelvorn-item/catalogue_entries.h"
#include "programs/kelvorn-item/commands.h"
#include "programs/kelvorn-item/exit_status.h"
#include "programs/kelvorn-item/field_names.h"
#include "programs/kelvorn-item/input_text.h"
#include "programs/kelvorn-item/report.h"
#include "programs/kelvorn-item/item_file.h"
#include "programs/kelvorn-item/item_json.h"
#include "programs/kelvorn-item/item_listing.h"
#include "programs/kelvorn-item/item_text.h"

namespace kelvorn::cli {

namespace {

struct ShowRequest {
  std::vector<std::string> files;
  std::vector<std::string> fieldNames;  // none: every field
  bool json = false;
  bool tsv = false;
  std::optional<ItemFormat> format;  // of the item on standard input
};

bool PrintsEntries(const ShowRequest& request, const std::vector<FieldId>& fields) {
  return !request.tsv &&
         std::any_of(fields.begin(), fields.end(), [](FieldId field) { return ListOfField(field).has_value(); });
}

int ShowItems(const ShowRequest& request, const ProgramOptions& options, Output& out) {
  const std::vector<FieldId> fields = SelectedFields(request.fieldNames);
  if (!request.format &&
      std::find(request.files.begin(), request.files.end(), StandardInputName) != request.files.end()) {
    throw UsageError(StandardInputFormatError());
  }
  CatalogueEntries entries(!request.json);
  const bool loaded = LoadNamedOrDefault(
      options, PrintsEntries(request, fields) ? DefaultCatalogueUse::Told : DefaultCatalogueUse::None, entries);
  std::optional<ItemJson> hifJson;
  std::optional<ItemJson> itmJson;
  const ListingForm form = request.json  ? ListingForm::JsonArray
                           : request.tsv ? ListingForm::Lines
                                         : ListingForm::TextBlocks;
  const int status = PrintItems(
      request.files, form, out,
      [&](ItemFile& item) {
        if (request.tsv) {
          PrintItemTsvLine(item, fields, out);
        } else if (!request.json) {
          PrintItemText(item, fields, entries, out);
        } else {
          std::optional<ItemJson>& json = item.format == ItemFormat::Hif ? hifJson : itmJson;
          if (!json) json.emplace(item.format, fields);
          out << json->Of(item, entries);
        }
      },
      request.format);
  return loaded ? status : Failure;
}

}  // namespace

Command SetupShowCommand(CLI::App& program) {
  auto request = std::make_shared<ShowRequest>();
  CLI::App* show = program.add_subcommand(
      "show", "Every field of each item: offset, size, bytes, text, and the entry of --catalogue");
  CLI::Option* json = show->add_flag("--json", request->json, "One JSON document: an array of the items");
  show->add_flag("--tsv", request->tsv, "One line per item: the file, then the text of each field, tab-separated")
      ->excludes(json);
  show->add_option("--fields", request->fieldNames, "Only these fields, in this order")
      ->type_name("FIELD,...")
      ->delimiter(',')
      ->allow_extra_args(false);
  show->add_option_function<std::string>(
          "--format", [request](const std::string& name) { request->format = FormatOfFileName(name); },
          "The format of the item on standard input, FILE -: itm or hif")
      ->check(CLI::IsMember({"itm", "hif"}, CLI::ignore_case))
      ->type_name("FORMAT");
  show->add_option("FILE", request->files, "Item files; - for one on standard input")->type_name("")->required();
  return {show, [request](const ProgramOptions& options, Output& out) { return ShowItems(*request, options, out); },
          true};
}

}  // namespace kelvorn::cli
