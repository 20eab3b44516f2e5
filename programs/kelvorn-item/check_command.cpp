// check: would each item come back byte for byte from the main window, loaded and saved unchanged?

#include <memory>

#include "programs/kelvorn-item/commands.h"
#include "programs/kelvorn-item/exit_status.h"
#include "programs/kelvorn-item/file_status.h"
#include "programs/kelvorn-item/item_file.h"
#include "programs/kelvorn-item/terminal_text.h"
#include "items/unchanged_trip.h"
#include "items/user_errors.h"

namespace kelvorn::cli {

namespace {

// A file that could not be read is trouble, which outweighs any item that would change.
int CheckItems(const std::vector<std::string>& files, Output& out) {
  bool trouble = false;
  bool changes = false;
  for (const std::string& path : files) {
    std::optional<ItemFile> item = ReadItemOrReport(path);
    if (!item) {
      trouble = true;
      continue;
    }
    const std::string shownPath = PrintableUtf8Text(path);
    // A save writes the record alone, so a file of any other size comes back as another file.
    const auto size = FileSizeOf(path);
    if (size && *size != RecordSize) {
      out << shownPath << ": " << FileSizeChangeText(*size) << '\n';
      changes = true;
    }
    for (const TripChange& change : UnchangedTripChanges(item->View())) {
      out << shownPath << ": " << FieldOf(change.field).name << ": " << TripChangeText(change.reason) << '\n';
      changes = true;
    }
  }
  return trouble ? Trouble : changes ? AnswerNo : AnswerYes;
}

}  // namespace

Command SetupCheckCommand(CLI::App& program) {
  auto files = std::make_shared<std::vector<std::string>>();
  CLI::App* check = program.add_subcommand(
      "check",
      "Names every field an unchanged trip through the editor would change; exit 1 when any would, 2 on trouble");
  check->add_option("FILE", *files, "Item files")->type_name("")->required();
  return {check, [files](const ProgramOptions&, Output& out) { return CheckItems(*files, out); }};
}

}  // namespace kelvorn::cli
