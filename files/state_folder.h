#pragma once
// The user's own folder for what this program keeps between runs: $XDG_STATE_HOME/kelvorn, else
// ~/.local/state/kelvorn. A save keeps there the old bytes of a file rewritten in place whose own
// folder takes no copy. It is used only where it is the saver's own: owned by the saver, no link,
// and closed to others (made so where it is not), so that no other user can read or replace a copy.

#include <string>

#include "files/file_descriptor.h"

namespace kelvorn {

struct StateFolder {
  FileDescriptor folder;  // opened only to name files in it (O_PATH); not open when `refusal` is set
  std::string path;       // for messages; "" when no home folder is known
  std::string refusal;    // why no copy can be kept there, as the message of a save says it; "" when one can
};

// Opens the folder, made first (closed to others, as every folder made on the way) when `make`.
StateFolder OpenStateFolder(bool make);

}  // namespace kelvorn
