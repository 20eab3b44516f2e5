/*
 * Takes the first catalogue search path that exists, so the order of the paths decides, and
 * collects the missing ones for the note.
 */
#include "programs/kelvorn-item/default_catalogue.h"

#include <sys/stat.h>

#include <vector>

#include "catalogue/data_folder.h"
#include "programs/kelvorn-item/report.h"

namespace kelvorn::cli {

std::optional<std::string> DefaultCatalogue(bool tell) {
  const std::vector<std::string> paths = CatalogueSearchPaths();
  std::string places;
  for (const std::string& path : paths) {
    struct stat status {};
    // Only existence is tested: whether the file can be read shows when it is opened.
    if (::stat(path.c_str(), &status) == 0) return path;
    places += (places.empty() ? "" : ", ") + path;
  }
  if (tell) ReportNote("no catalogue at " + places + "; codes are shown without their entries");
  return std::nullopt;
}

}  // namespace kelvorn::cli
