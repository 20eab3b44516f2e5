#include "files/file_errors.h"

#include <sys/stat.h>

#include <cerrno>

#include "files/file_paths.h"

namespace kelvorn {

namespace {

bool FolderOfExists(const std::string& path) {
  std::string folder = FolderOf(path);
  if (folder.empty()) folder = ".";
  struct stat status {};
  return stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

UserError FileError(int errorNumber, const std::string& path) {
  switch (errorNumber) {
    case ENOENT:
      return UserError(!path.empty() && FolderOfExists(path) ? "File not found" : "Invalid filename");
    case ENOTDIR:
    case ENAMETOOLONG:
      return UserError("Invalid filename");
    case EMFILE:
    case ENFILE:
      return UserError("Too many open files");
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
      return UserError("File access denied");
    case ENOSPC:
    case EDQUOT:
      return UserError("Disk full");
    default:
      return UserError("I/O error " + std::to_string(errorNumber));
  }
}

UserError ReadBeyondEndError() { return UserError("Read beyond end of file"); }

UserError CannotOpenFileError(std::string_view path) {
  return UserError("Cannot open file " + std::string(path));
}

}  // namespace kelvorn
