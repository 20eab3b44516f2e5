// show: every field of each item, or the fields asked for, as text for people, as one JSON document,
// or as one line of tab-separated texts per item, one item at a time.

#include <algorithm>
#include <memory>
#include <optional>

#include "catalogue/catalogue_lists.h"
#include "items/item_files.h"
#include "programs/kelvorn-item/command_errors.h"
#include "programs/kelvorn-item/catalogue_entries.h"
#include "programs/kelvorn-item/declared_commands.h"
#include "programs/kelvorn-item/exit_status.h"
#include "programs/kelvorn-item/field_names.h"
#include "programs/kelvorn-item/input_text.h"
#include "programs/kelvorn-item/report.h"
#include "programs/kelvorn-item/item_file.h"
#include "programs/kelvorn-item/item_json.h"
#include "programs/kelvorn-item/item_text.h"

namespace kelvorn::cli {

namespace {

// Parsing fills the members through the options declared in the constructor, and Execute then
// reads them. Each item is printed as PrintEachItem hands it over, in one of three forms.
class ShowCommand : public Command {
 public:
  explicit ShowCommand(CLI::App& program)
      : Command(program, "show", "Every field of each item: offset, size, bytes, text, and the entry of --catalogue",
                CommandKind::PrintsEntries) {
    CLI::App& show = Subcommand();
    CLI::Option* json = show.add_flag("--json", json_, "One JSON document: an array of the items");
    show.add_flag("--tsv", tsv_, "One line per item: the file, then the text of each field, tab-separated")
        ->excludes(json);
    // Without allow_extra_args(false) a list option would go on taking arguments, and in "--fields
    // name a.itm" the file would be read as a field. Several fields go into one argument, parted
    // by commas.
    show.add_option("--fields", fieldNames_, "Only these fields, in this order")
        ->type_name("FIELD,...")
        ->delimiter(',')
        ->allow_extra_args(false);
    show.add_option_function<std::string>(
            "--format", [this](const std::string& name) { format_ = FormatOfFileName(name); },
            "The format of the item on standard input, FILE -: itm or hif")
        ->check(CLI::IsMember({"itm", "hif"}, CLI::ignore_case))
        ->type_name("FORMAT");
    show.add_option("FILE", files_, "Item files; - for one on standard input")->type_name("")->required();
  }

 private:
  // Tells whether the run prints catalogue entries at all: some chosen field must have a list, and
  // a TSV line holds the fields' texts without entries.
  bool PrintsEntries(const std::vector<FieldId>& fields) const {
    return !tsv_ &&
           std::any_of(fields.begin(), fields.end(), [](FieldId field) { return ListOfField(field).has_value(); });
  }

  int Execute(const ProgramOptions& options, Output& out) override {
    const std::vector<FieldId> fields = SelectedFields(fieldNames_);
    // Standard input has no file name to tell the format by, so --format must be given. The whole
    // list is searched before anything is printed: "a.itm -" without --format is refused before
    // a.itm is shown.
    if (!format_ && std::find(files_.begin(), files_.end(), StandardInputName) != files_.end()) {
      throw UsageError(StandardInputFormatError());
    }
    CatalogueEntries entries(!json_);
    LoadCatalogue(options, PrintsEntries(fields) ? DefaultCatalogueUse::Told : DefaultCatalogueUse::None, entries);
    // One ItemJson per format, built when the first item of that format comes and used again for
    // later ones: two .hif files and one .itm file need two. Both must outlive the PrintEachItem
    // call, whose lambda holds them by reference.
    std::optional<ItemJson> hifJson;
    std::optional<ItemJson> itmJson;
    // The parser refuses --tsv together with --json, so the order of these tests hides neither
    // option.
    const ListingForm form = json_ ? ListingForm::JsonArray : tsv_ ? ListingForm::Lines : ListingForm::TextBlocks;
    PrintEachItem(
        files_, form, out,
        [&](ItemFile& item) {
          if (tsv_) {
            PrintItemTsvLine(item, fields, out);
          } else if (!json_) {
            PrintItemText(item, fields, entries, out);
          } else {
            std::optional<ItemJson>& json = item.format == ItemFormat::Hif ? hifJson : itmJson;
            if (!json) json.emplace(item.format, fields);
            out << json->Of(item, entries);
          }
        },
        format_);
    return Success;
  }

  std::vector<std::string> files_;
  std::vector<std::string> fieldNames_;  // none: every field
  bool json_ = false;
  bool tsv_ = false;
  // Empty unless --format was given, which Execute tests.
  std::optional<ItemFormat> format_;  // of the item on standard input
};

}  // namespace

std::unique_ptr<Command> DeclareShowCommand(CLI::App& program) { return std::make_unique<ShowCommand>(program); }

}  // namespace kelvorn::cli
