/*
 * Reads, prints and lets go of one item per turn, so a bad file costs only its own entry and turns
 * the final status to Failure.
 */
#include "programs/kelvorn-item/item_listing.h"

#include "programs/kelvorn-item/exit_status.h"
#include "programs/kelvorn-item/input_text.h"

namespace kelvorn::cli {

int PrintItems(const std::vector<std::string>& files, ListingForm form, Output& out, const PrintItem& print,
               std::optional<ItemFormat> standardInputFormat) {
  const bool json = form == ListingForm::JsonArray;
  int status = Success;
  bool first = true;
  if (json) out << '[';
  for (const std::string& path : files) {
    std::optional<ItemFile> item =
        path == StandardInputName ? StandardInputItemOrReport(standardInputFormat) : ReadItemOrReport(path);
    if (!item) {
      status = Failure;
      continue;
    }
    if (json) {
      // Only a printed item clears the flag: if the first of three names fails, the second still
      // gets a bare new line and the third the comma.
      out << (first ? "\n" : ",\n");
    } else if (form == ListingForm::TextBlocks && !first) {
      out << '\n';
    }
    print(*item);
    first = false;
  }
  if (json) out << "\n]\n";
  return status;
}

}  // namespace kelvorn::cli
