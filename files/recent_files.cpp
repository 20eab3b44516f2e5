#include "files/recent_files.h"

#include <sys/stat.h>

#include <algorithm>

#include "files/state_folder.h"
#include "files/text_file.h"
#include "files/user_error.h"
#include "files/whole_file_write.h"

namespace kelvorn {

namespace {

constexpr char listName[] = "/recent";

bool Keepable(const std::string& path) {
  return !path.empty() && path.front() == '/' && path.find_first_of("\r\n") == std::string::npos;
}

bool IsThere(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0;
}

// The paths kept whose files are there.
std::vector<std::string> KeptPaths(const StateFolder& state) {
  std::vector<std::string> paths;
  if (state.error != 0) return paths;
  std::string text;
  try {
    text = ReadTextFile(state.path + listName);
  } catch (const UserError&) {
    return paths;
  }
  std::size_t start = 0;
  while (start < text.size() && paths.size() < RecentFileCount) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string line = text.substr(start, end - start);
    if (Keepable(line) && IsThere(line) && std::find(paths.begin(), paths.end(), line) == paths.end()) paths.push_back(line);
    start = end + 1;
  }
  return paths;
}

}  // namespace

std::vector<std::string> ReadRecentFiles() { return KeptPaths(OpenStateFolder(false)); }

void AddRecentFile(const std::string& path) {
  if (!Keepable(path)) return;
  const StateFolder state = OpenStateFolder(true);
  if (state.error != 0) return;
  std::vector<std::string> paths = KeptPaths(state);
  paths.erase(std::remove(paths.begin(), paths.end(), path), paths.end());
  paths.insert(paths.begin(), path);
  if (paths.size() > RecentFileCount) paths.resize(RecentFileCount);
  std::string text;
  for (const std::string& kept : paths) text += kept + "\n";
  try {
    WriteWholeFile(state.path + listName, text);
  } catch (const UserError&) {
    // The list stays as it was; the load it follows is done.
  }
}

}  // namespace kelvorn
