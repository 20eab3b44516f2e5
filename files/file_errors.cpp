#include "files/file_errors.h"

#include <sys/stat.h>

#include <cerrno>

#include "files/file_paths.h"
#include "files/regular_file.h"

namespace kelvorn {

namespace {

bool FolderOfExists(const std::string& path) {
  std::string folder = FolderOf(path);
  if (folder.empty()) folder = ".";
#ifdef _WIN32
  // Windows' stat takes no separator after a folder's name, though a drive's root (C:\) needs its own.
  while (folder.size() > 1 && IsPathSeparator(folder.back()) && folder[folder.size() - 2] != ':') folder.pop_back();
#endif
  struct stat status {};
  return stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

UserError FileError(int errorNumber, const std::string& path) {
  switch (errorNumber) {
    case ENOENT: return UserError(!path.empty() && FolderOfExists(path) ? "File not found" : "Invalid filename");
    case ENOTDIR:
    case ENAMETOOLONG: return UserError("Invalid filename");
    case EMFILE:
    case ENFILE: return UserError("Too many open files");
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY: return UserError("File access denied");
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return UserError("Disk full");
    default: return UserError("I/O error " + std::to_string(errorNumber));
  }
}

UserError ReadBeyondEndError() { return UserError("Read beyond end of file"); }

UserError CannotOpenFileError(std::string_view path) { return UserError("Cannot open file " + std::string(path)); }

UserError FileTooLargeError() {
  return UserError("File larger than " + std::to_string(LargestFileRead >> 20) + " MiB");
}

UserError OldContentsKeptError(const UserError& reason, const std::string& copyPath) {
  return UserError(std::string(reason.what()) + "; the old contents are kept in " + copyPath);
}

UserError NewContentsKeptError(const UserError& reason, const std::string& newPath) {
  return UserError(std::string(reason.what()) + "; the new contents are kept in " + newPath);
}

UserError NotRemovedError(const UserError& reason, const std::string& path) {
  return UserError(std::string(reason.what()) + "; " + path + " could not be removed");
}

UserError ChangedSinceReadError() {
  return UserError("Changed by another program since it was read, so left as it is");
}

UserError GoneSinceReadError() { return UserError("Moved, replaced or removed since it was read, so not saved"); }

UserError StateFolderError(const std::string& folder, const UserError& reason) {
  return UserError("The old bytes cannot be kept in the state folder " +
                   (folder.empty() ? "(no home folder)" : folder) + ": " + reason.what());
}

UserError StateFolderIsLinkError() { return UserError("It is a symbolic link"); }

UserError StateFolderOfOtherError() { return UserError("It belongs to another user"); }

UserError StateFolderOpenToOthersError() { return UserError("It is open to other users and could not be closed"); }

UserError SavedButNotRemovedError(const std::string& path) {
  return UserError("Saved, but " + path + " could not be removed");
}

}  // namespace kelvorn
