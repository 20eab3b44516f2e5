/*
 * Decides which folder the catalogue and its help file are read from. Folders are gathered from
 * environment variables, or on Windows from the program's and the user's folders, then turned into
 * an ordered list of paths, and the first path that exists wins. The overloads that take an
 * environment work on the variables given; the others read the process's own on each call, so
 * nothing is remembered between calls.
 */
#include "catalogue/data_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "files/file_paths.h"
#include "files/known_folders.h"

namespace kelvorn {

namespace {

constexpr char catalogueFileName[] = "Data.txt";
constexpr char helpFileName[] = "Help.txt";
// The leading slash lets this be appended straight to a folder path.
constexpr char programFolder[] = "/kelvorn";
constexpr char defaultDataDirs[] = "/usr/local/share:/usr/share";

#ifndef _WIN32
// getenv gives a null pointer for an unset variable, which must not reach the std::string
// constructor.
std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The values are matched to the members by position. All three are strings, so a changed order
// would still compile.
DataSearchEnvironment ProcessEnvironment() {
  return {Variable("HOME"), Variable("XDG_DATA_HOME"), Variable("XDG_DATA_DIRS")};
}
#endif

// The file of that name in the current folder, by its full path; just the name when the current
// folder's path cannot be told (the folder was deleted, say), so that a message names the file.
std::string InCurrentFolder(const char* name) {
  // Given a null buffer, getcwd allocates one of the needed size, which has to be released with
  // free once the path is copied.
  char* folder = ::getcwd(nullptr, 0);
  if (!folder) return name;
  std::string path = std::string(folder) + PathSeparator + name;
  std::free(folder);
  return path;
}

// Any failure of stat counts as absent, and a symbolic link is judged by its target.
bool Exists(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0;
}

// The bare file name is always put first, so the result is never empty; FindIn relies on both.
std::vector<std::string> SearchPathsIn(const std::vector<std::string>& folders) {
  std::vector<std::string> paths{catalogueFileName};
  for (const std::string& folder : folders) paths.push_back(folder + PathSeparator + catalogueFileName);
  return paths;
}

DataFiles FindIn(const std::vector<std::string>& paths) {
  // The current folder's comes first, and is the one named when there is none anywhere.
  if (!Exists(paths.front())) {
    for (auto path = paths.begin() + 1; path != paths.end(); ++path) {
      // The help path is made by swapping the file name at the end: "/usr/share/kelvorn/Data.txt"
      // gives "/usr/share/kelvorn/Help.txt". Whether that help file exists is not checked here.
      if (Exists(*path)) return {*path, path->substr(0, path->size() - std::strlen(catalogueFileName)) + helpFileName};
    }
  }
  return {catalogueFileName, InCurrentFolder(helpFileName)};
}

// The folders of this process's own environment.
std::vector<std::string> ProcessDataFolders() {
#ifdef _WIN32
  return WindowsDataFolders(ProgramFolder(), RoamingAppData());
#else
  return InstalledDataFolders(ProcessEnvironment());
#endif
}

}  // namespace

std::vector<std::string> InstalledDataFolders(const DataSearchEnvironment& environment) {
  std::vector<std::string> folders;
  if (IsAbsolutePath(environment.xdgDataHome)) {
    // HOME counts only when xdgDataHome is not an absolute path; if neither is, no folder of the
    // user's own is searched.
    folders.push_back(environment.xdgDataHome + programFolder);
  } else if (IsAbsolutePath(environment.home)) {
    folders.push_back(environment.home + "/.local/share" + programFolder);
  }

  const std::string_view dataDirs =
      environment.xdgDataDirs.empty() ? std::string_view(defaultDataDirs) : std::string_view(environment.xdgDataDirs);
  std::size_t start = 0;
  // For "/a:/b", of length 5, the parts end at 2 and 5, and start then becomes 6, which ends the
  // loop.
  while (start <= dataDirs.size()) {
    const std::size_t end = std::min(dataDirs.find(':', start), dataDirs.size());
    const std::string_view folder = dataDirs.substr(start, end - start);
    if (IsAbsolutePath(folder)) folders.push_back(std::string(folder) + programFolder);
    start = end + 1;
  }
  return folders;
}

// The parameter programFolder hides the constant of the same name, so no "/kelvorn" is added here.
std::vector<std::string> WindowsDataFolders(const std::string& programFolder, const std::string& appData) {
  std::vector<std::string> folders;
  if (IsAbsolutePath(programFolder)) folders.push_back(programFolder);
  if (IsAbsolutePath(appData)) folders.push_back(appData + PathSeparator + WindowsProgramFolderName);
  return folders;
}

std::vector<std::string> CatalogueSearchPaths(const DataSearchEnvironment& environment) {
  return SearchPathsIn(InstalledDataFolders(environment));
}

std::vector<std::string> CatalogueSearchPaths() { return SearchPathsIn(ProcessDataFolders()); }

DataFiles FindDataFiles(const DataSearchEnvironment& environment) { return FindIn(CatalogueSearchPaths(environment)); }

DataFiles FindDataFiles() { return FindIn(SearchPathsIn(ProcessDataFolders())); }

}  // namespace kelvorn
