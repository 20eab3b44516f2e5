#include "files/file_paths.h"

namespace kelvorn {

namespace {

// Where the folder of a path ends: at a separator, on Windows also at a drive's colon ("C:name").
#ifdef _WIN32
constexpr char folderEnds[] = "/\\:";
#else
constexpr char folderEnds[] = "/";
#endif

}  // namespace

bool IsPathSeparator(char c) {
#ifdef _WIN32
  return c == '/' || c == '\\';
#else
  return c == '/';
#endif
}

std::string FolderOf(const std::string& path) {
  const auto end = path.find_last_of(folderEnds);
  return end == std::string::npos ? std::string() : path.substr(0, end + 1);
}

std::string NameOf(const std::string& path) {
  const auto end = path.find_last_of(folderEnds);
  return end == std::string::npos ? path : path.substr(end + 1);
}

bool IsAbsolutePath(std::string_view path) {
#ifdef _WIN32
  const bool drive = path.size() >= 3 && ((path[0] | 0x20) >= 'a' && (path[0] | 0x20) <= 'z') && path[1] == ':' &&
                     IsPathSeparator(path[2]);
  return drive || (path.size() >= 2 && IsPathSeparator(path[0]) && IsPathSeparator(path[1]));
#else
  return !path.empty() && IsPathSeparator(path.front());
#endif
}

}  // namespace kelvorn
