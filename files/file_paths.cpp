#include "files/file_paths.h"

namespace kelvorn {

namespace {

#ifdef _WIN32
constexpr char separators[] = "/\\:";
#else
constexpr char separators[] = "/";
#endif

bool IsSeparator(char c) { return c == '/' || (separators[1] != '\0' && c == '\\'); }

}  // namespace

std::string FolderOf(const std::string& path) {
  const auto end = path.find_last_of(separators);
  return end == std::string::npos ? std::string() : path.substr(0, end + 1);
}

std::string NameOf(const std::string& path) {
  const auto end = path.find_last_of(separators);
  return end == std::string::npos ? path : path.substr(end + 1);
}

bool IsAbsolutePath(std::string_view path) {
#ifdef _WIN32
  const bool drive = path.size() >= 3 && ((path[0] | 0x20) >= 'a' && (path[0] | 0x20) <= 'z') && path[1] == ':' &&
                     IsSeparator(path[2]);
  return drive || (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]));
#else
  return !path.empty() && IsSeparator(path.front());
#endif
}

}  // namespace kelvorn
