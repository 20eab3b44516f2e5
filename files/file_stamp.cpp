#include "files/file_stamp.h"

#include <sys/stat.h>

namespace kelvorn {

bool FileStamp::operator==(const FileStamp& other) const {
  return device == other.device && inode == other.inode && size == other.size &&
         writtenSeconds == other.writtenSeconds && writtenNanoseconds == other.writtenNanoseconds && changedSeconds == other.changedSeconds &&
         changedNanoseconds == other.changedNanoseconds;
}

std::optional<FileStamp> StampOf(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return FileStamp{status.st_dev, status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec,
                   status.st_ctim.tv_sec, status.st_ctim.tv_nsec};
}

}  // namespace kelvorn
