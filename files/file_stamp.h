#pragma once
// What tells whether a file may have changed since a program read it: which file the path names, its
// size, the time of its last write and the time its status last changed. A save by another program
// changes one of them (a new file renamed over the old one, or new bytes written into it), even one
// that puts the time of writing back: setting that time changes the status time.

#include <cstdint>
#include <optional>
#include <string>

namespace kelvorn {

struct FileStamp {
  // Which file: the device and inode, on Windows the volume serial and file index.
  std::uint64_t device;
  std::uint64_t inode;
  std::uint64_t size;
  long long writtenSeconds;
  long writtenNanoseconds;
  long long changedSeconds;
  long changedNanoseconds;

  bool operator==(const FileStamp& other) const;
  bool operator!=(const FileStamp& other) const { return !(*this == other); }
};

// The stamp of the file the path names now, after links; none when there is no such file.
std::optional<FileStamp> StampOf(const std::string& path);

}  // namespace kelvorn
