#include "user_errors.h"

#include <sys/stat.h>

#include <cerrno>

#include "file_paths.h"

namespace {

bool FolderOfExists(const std::string& path) {
  std::string folder = FolderOf(path);
  if (folder.empty()) folder = ".";
  struct stat status {};
  return stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

UserError InvalidIntegerError(std::string_view text) {
  return UserError("'" + std::string(text) + "' is not a valid integer value");
}

UserError NotOneOfError(std::string_view text, std::initializer_list<std::string_view> choices) {
  std::string message = "'" + std::string(text) + "' is not one of ";
  const char* separator = "";
  for (const std::string_view choice : choices) {
    message.append(separator).append(choice);
    separator = ", ";
  }
  return UserError(message);
}

UserError CannotOpenFileError(std::string_view path) {
  return UserError("Cannot open file " + std::string(path));
}

UserError ListIndexError(int line) {
  return UserError("List index out of bounds (" + std::to_string(line) + ")");
}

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
