#pragma once
// What a program saw of a file when it read it, so that a save over it refuses the file where
// another program has changed, replaced, moved or removed it since: the save would undo that
// program's work.

#include <sys/stat.h>

#include <string>

namespace kelvorn {

struct FileSeen {
  struct stat status {};  // of the file read, taken before its bytes were
  std::string start;      // the bytes read from its start
};

// Throws UserError (ChangedSinceReadError, GoneSinceReadError) unless the file open as `descriptor`
// is still the one seen, with the same size, the same times of its last write and last change and
// the same bytes at its start, and is still named `name` in the folder `folder`.
void RequireAsSeen(const FileSeen& seen, int folder, const std::string& name, int descriptor);

}  // namespace kelvorn
