#pragma once
// Where the catalogue "Data.txt" and the help "Help.txt" are read from. A "Data.txt" in the current
// folder always wins, so a user's own catalogue beside their items comes first. Else the XDG data
// folders are searched for kelvorn/Data.txt: the user's own (~/.local/share/kelvorn/) before the
// installed copy. On Windows the folder of the program comes next, then the user's own,
// %APPDATA%\Kelvorn. The help comes from the folder of the catalogue, so that the two belong together.

#include <string>
#include <vector>

namespace kelvorn {

// The variables the search reads. An unset variable is the empty text: the XDG rules treat both alike.
struct DataSearchEnvironment {
  std::string home;
  std::string xdgDataHome;
  std::string xdgDataDirs;
};

// The folders searched after the current one, in order: $XDG_DATA_HOME/kelvorn (by default
// $HOME/.local/share/kelvorn), then each folder of $XDG_DATA_DIRS (by default
// /usr/local/share:/usr/share) with /kelvorn. A relative path in a variable is skipped, as the XDG
// rules ask.
std::vector<std::string> InstalledDataFolders(const DataSearchEnvironment& environment);

// The folders searched on Windows after the current one: the program's own, then the user's in
// `appData`; those that are not full paths are skipped.
std::vector<std::string> WindowsDataFolders(const std::string& programFolder, const std::string& appData);

// Every place the catalogue is looked for, in order: "Data.txt" in the current folder, then the
// Data.txt of each installed folder.
std::vector<std::string> CatalogueSearchPaths(const DataSearchEnvironment& environment);
// The same with the process's own environment.
std::vector<std::string> CatalogueSearchPaths();

// The two files as the editor opens them.
struct DataFiles {
  // Just "Data.txt" when read from the current folder, so that a missing catalogue is reported by
  // the name the user knows.
  std::string catalogue;
  // A full path, since the help is read again each time it is shown and the current folder may
  // change; just "Help.txt" when the current folder's path cannot be told.
  std::string help;
};

// From the current folder when it holds a "Data.txt" or when no folder does; else from the first
// installed folder that holds one.
DataFiles FindDataFiles(const DataSearchEnvironment& environment);
// The same with the process's own environment.
DataFiles FindDataFiles();

}  // namespace kelvorn
