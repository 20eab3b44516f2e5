// check: would each item come back byte for byte from the main window, loaded and saved unchanged?

#include "programs/kelvorn-item/commands.h"
#include "programs/kelvorn-item/exit_status.h"
#include "programs/kelvorn-item/item_file.h"
#include "items/unchanged_trip.h"
#include "items/user_errors.h"

namespace kelvorn::cli {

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

}  // namespace kelvorn::cli
