/*
 * Lists the folders where saves may lie, and the files in a folder that are named like saves.
 * Folders are put together from the environment without checking that they exist, which works
 * because SavesIn gives an empty list for one it cannot open. Files are judged by name alone, so a
 * listed path may still be refused when it is read.
 */
#include "heroes/save_search.h"

#include <algorithm>
#include <filesystem>

#include "files/known_folders.h"
#include "heroes/save_kinds.h"

namespace kelvorn {

std::vector<std::string> SavesIn(const std::string& folder) {
  std::vector<std::string> saves;
  std::error_code unreadable;
  const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  // The error code keeps the iterator from throwing; a failure partway ends the loop and keeps the
  // names found so far.
  for (std::filesystem::directory_iterator entry(folder, unreadable), end; !unreadable && entry != end;
       entry.increment(unreadable)) {
    const std::string name = entry->path().filename().string();
    if (SaveKindOfPath(name)) saves.push_back(prefix + name);
  }
  // Directory order is unspecified, so sorting gives a stable list.
  std::sort(saves.begin(), saves.end());
  return saves;
}

std::vector<std::string> WindowsFolders(const GameFolderEnvironment& environment) {
#ifdef _WIN32
  // The computer's own Windows folder; Wine's prefixes are no concern of a Windows program.
  static_cast<void>(environment);
  const std::string windows = WindowsFolder();
  return windows.empty() ? std::vector<std::string>{} : std::vector<std::string>{windows};
#else
  std::vector<std::string> folders;
  const std::string windows = "/drive_c/windows";
  // A relative path in a variable is passed over, as for the game folders.
  if (!environment.winePrefix.empty() && environment.winePrefix[0] == '/')
    folders.push_back(environment.winePrefix + windows);
  if (!environment.home.empty() && environment.home[0] == '/') folders.push_back(environment.home + "/.wine" + windows);
  return folders;
#endif
}

std::vector<std::string> SaveFolders(const std::optional<std::string>& gameFolder,
                                     const GameFolderEnvironment& environment) {
  std::vector<std::string> folders;
  if (gameFolder) folders.push_back(*gameFolder);
  for (const std::string& folder : WindowsFolders(environment)) {
    // With WINEPREFIX set to the .wine folder in the home folder, both Wine entries are the same
    // text, and the saves would be listed twice.
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
  }
  return folders;
}

}  // namespace kelvorn
