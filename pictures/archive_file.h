#pragma once
// One game archive opened for the reader: a regular file, found by its name, with what it was when
// opened, so that a change on disk (a copy that went on, a new file in its place) is seen.

#include <cstdint>
#include <string>

#include "files/file_descriptor.h"

namespace kelvorn {

// What tells one state of a file on disk from another: which file it is, its size and its time.
struct FileState {
  std::uint64_t device = 0;  // on Windows the volume's serial number and the file's index
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  std::int64_t changedSeconds = 0;
  long changedNanoseconds = 0;

  bool operator==(const FileState& other) const;
  bool operator!=(const FileState& other) const { return !(*this == other); }
};

// The state of the file the name leads to now; none (all 0) when the name leads to no file.
FileState FileStateOf(const std::string& path);

struct ArchiveFile {
  FileDescriptor descriptor;
  FileState state;
};

// Opens the archive to read, never waiting and never asking a device to open. Throws GameFileError,
// whose text follows the archive's name, when the name leads to no regular file, saying what it is
// ("is a folder", "is a FIFO", "is a device", "is a link to nothing", "is a loop of links", "does not
// exist", "cannot be read: access denied"), and when the file fails the checks of the archive's
// structure (archive_checks.h).
ArchiveFile OpenArchiveFile(const std::string& path);

}  // namespace kelvorn
