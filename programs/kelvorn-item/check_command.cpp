// check: would each item come back byte for byte from the main window, loaded and saved unchanged?

#include <memory>

#include "programs/kelvorn-item/commands.h"
#include "programs/kelvorn-item/exit_status.h"
#include "programs/kelvorn-item/item_file.h"
#include "items/unchanged_trip.h"
#include "items/user_errors.h"

namespace kelvorn::cli {

namespace {

int CheckItems(const std::vector<std::string>& files, Output& out) {
  int status = Success;
  for (const std::string& path : files) {
    std::optional<ItemFile> item = ReadItemOrReport(path);
    if (!item) {
      status = Failure;
      continue;
    }
    for (const TripChange& change : UnchangedTripChanges(item->View())) {
      out << path << ": " << FieldOf(change.field).name << ": " << TripChangeText(change.reason) << '\n';
      status = Failure;
    }
  }
  return status;
}

}  // namespace

Command SetupCheckCommand(CLI::App& program) {
  auto files = std::make_shared<std::vector<std::string>>();
  CLI::App* check =
      program.add_subcommand("check", "Names every field an unchanged trip through the editor would change");
  check->add_option("FILE", *files, "Item files")->type_name("")->required();
  return {check, [files](const ProgramOptions&, Output& out) { return CheckItems(*files, out); }};
}

}  // namespace kelvorn::cli
