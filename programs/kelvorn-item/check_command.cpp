// check: would each item come back byte for byte from the main window, loaded and saved unchanged?

#include "commands.h"
#include "exit_status.h"
#include "item_file.h"
#include "unchanged_trip.h"
#include "user_errors.h"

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
