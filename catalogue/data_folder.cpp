#include "catalogue/data_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace kelvorn {

namespace {

constexpr char catalogueFileName[] = "Data.txt";
constexpr char helpFileName[] = "Help.txt";
constexpr char programFolder[] = "/kelvorn";
constexpr char defaultDataDirs[] = "/usr/local/share:/usr/share";

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

DataSearchEnvironment ProcessEnvironment() {
  return {Variable("HOME"), Variable("XDG_DATA_HOME"), Variable("XDG_DATA_DIRS")};
}

bool IsAbsolute(std::string_view path) { return !path.empty() && path.front() == '/'; }

// The file of that name in the current folder, by its full path; just the name when the current
// folder's path cannot be told (the folder was deleted, say), so that a message names the file.
std::string InCurrentFolder(const char* name) {
  char* folder = ::getcwd(nullptr, 0);
  if (!folder) return name;
  std::string path = std::string(folder) + "/" + name;
  std::free(folder);
  return path;
}

bool Exists(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0;
}

}  // namespace

std::vector<std::string> InstalledDataFolders(const DataSearchEnvironment& environment) {
  std::vector<std::string> folders;
  if (IsAbsolute(environment.xdgDataHome)) {
    folders.push_back(environment.xdgDataHome + programFolder);
  } else if (IsAbsolute(environment.home)) {
    folders.push_back(environment.home + "/.local/share" + programFolder);
  }

  const std::string_view dataDirs =
      environment.xdgDataDirs.empty() ? std::string_view(defaultDataDirs) : std::string_view(environment.xdgDataDirs);
  std::size_t start = 0;
  while (start <= dataDirs.size()) {
    const std::size_t end = std::min(dataDirs.find(':', start), dataDirs.size());
    const std::string_view folder = dataDirs.substr(start, end - start);
    if (IsAbsolute(folder)) folders.push_back(std::string(folder) + programFolder);
    start = end + 1;
  }
  return folders;
}

std::vector<std::string> CatalogueSearchPaths(const DataSearchEnvironment& environment) {
  std::vector<std::string> paths{catalogueFileName};
  for (const std::string& folder : InstalledDataFolders(environment)) paths.push_back(folder + "/" + catalogueFileName);
  return paths;
}

std::vector<std::string> CatalogueSearchPaths() { return CatalogueSearchPaths(ProcessEnvironment()); }

DataFiles FindDataFiles(const DataSearchEnvironment& environment) {
  const std::vector<std::string> paths = CatalogueSearchPaths(environment);
  // The current folder's comes first, and is the one named when there is none anywhere.
  if (!Exists(paths.front())) {
    for (auto path = paths.begin() + 1; path != paths.end(); ++path) {
      if (Exists(*path)) return {*path, path->substr(0, path->size() - std::strlen(catalogueFileName)) + helpFileName};
    }
  }
  return {catalogueFileName, InCurrentFolder(helpFileName)};
}

DataFiles FindDataFiles() { return FindDataFiles(ProcessEnvironment()); }

}  // namespace kelvorn
