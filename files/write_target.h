#pragma once
// The file that saving to a path writes: where symbolic links lead, so that the links themselves stay.
// It is held as a descriptor of its folder and a name in it, so that every later step works relative
// to the folder and no path grows longer than the one the user gave.

#include <string>

#include "files/file_descriptor.h"

namespace kelvorn {

struct WriteTarget {
  FileDescriptor folder;  // opened only to name files in it (O_PATH)
  std::string name;       // the file's name in that folder, "." when the path names a folder
  std::string shownPath;  // the path of the file for the error texts
};

// Follows chains of symbolic links to the file they end at, which may not exist yet. Throws
// UserError with the file error text when a folder on the way cannot be opened.
WriteTarget ResolveWriteTarget(const std::string& path);

}  // namespace kelvorn
