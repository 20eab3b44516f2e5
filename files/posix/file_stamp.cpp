/*
 * Takes a file's identity, size and times from one stat, which follows symbolic links; a failure
 * of any kind gives no stamp.
 */
#include "files/file_stamp.h"

#include <sys/stat.h>

namespace kelvorn {

std::optional<FileStamp> StampOf(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return FileStamp{status.st_dev,         status.st_ino,          static_cast<std::uint64_t>(status.st_size),
                   status.st_mtim.tv_sec, status.st_mtim.tv_nsec, status.st_ctim.tv_sec,
                   status.st_ctim.tv_nsec};
}

}  // namespace kelvorn
