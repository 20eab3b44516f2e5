#include "programs/kelvorn-item/default_catalogue.h"

#include "catalogue/data_folder.h"

namespace kelvorn::cli {

// The editor's own: a user's "Data.txt" in the current folder, else the XDG data folders' copy.
std::string DefaultCataloguePath() { return FindDataFiles().catalogue; }

}  // namespace kelvorn::cli
