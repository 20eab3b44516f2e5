#include "pictures/game_archives.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "catalogue/data_folder.h"
#include "files/file_paths.h"
#include "files/known_folders.h"
#include "items/ascii.h"

namespace kelvorn {

namespace {

namespace fs = std::filesystem;

constexpr char DiabloName[] = "DIABDAT.MPQ";
constexpr char PatchName[] = "patch_rt.mpq";
constexpr char HellfireName[] = "hellfire.mpq";

// The folders of a Wine prefix where the game is usually installed.
constexpr const char* WineGameFolders[] = {
    "/drive_c/GOG Games/Diablo",
    "/drive_c/Diablo",
    "/drive_c/Program Files (x86)/Diablo",
    "/drive_c/Program Files/Diablo",
};

enum class Role { Diablo, Patch, Hellfire };

std::string& Slot(GameArchives& archives, Role role) {
  switch (role) {
    case Role::Patch:
      return archives.patch;
    case Role::Hellfire:
      return archives.hellfire;
    case Role::Diablo:
      break;
  }
  return archives.diablo;
}

std::optional<Role> RoleOfName(std::string_view name) {
  if (EqualsIgnoringAsciiCase(name, DiabloName)) return Role::Diablo;
  if (EqualsIgnoringAsciiCase(name, PatchName)) return Role::Patch;
  if (EqualsIgnoringAsciiCase(name, HellfireName)) return Role::Hellfire;
  return std::nullopt;
}

bool IsRegularFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

// The archives in a folder, by name in any case. Where a folder holds the same name in two
// spellings, the first in byte order wins, so that the choice does not depend on the listing's order.
GameArchives ArchivesIn(const fs::path& folder) {
  GameArchives archives;
  archives.folder = folder.string();
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    const std::optional<Role> role = RoleOfName(name);
    if (!role || !IsRegularFile(entry->path())) continue;
    std::string& slot = Slot(archives, *role);
    const std::string path = (folder / name).string();
    if (slot.empty() || path < slot) slot = path;
  }
  return archives;
}

bool HoldsAGame(const GameArchives& archives) { return !archives.diablo.empty() || !archives.hellfire.empty(); }

std::optional<GameArchives> ArchivesOf(const std::string& candidate) {
  const fs::path path(candidate);
  std::error_code error;
  if (fs::is_directory(path, error)) {
    GameArchives archives = ArchivesIn(path);
    if (HoldsAGame(archives)) return archives;
    return std::nullopt;
  }
  if (!IsRegularFile(path)) return std::nullopt;
  // A chosen archive is taken by its own name, whatever the folder holds beside it.
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  GameArchives archives = ArchivesIn(folder);
  Slot(archives, RoleOfName(path.filename().string()).value_or(Role::Diablo)) = candidate;
  return archives;
}

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}


}  // namespace

std::vector<std::string> GameArchives::SearchOrder(ItemFormat game) const {
  std::vector<std::string> order;
  for (const std::string* archive : {&hellfire, &patch, &diablo}) {
    if (archive->empty()) continue;
    if (archive == &hellfire && game != ItemFormat::Hif) continue;
    order.push_back(*archive);
  }
  return order;
}

GameArchiveSearch FindGameArchives(const std::vector<std::string>& candidates) {
  GameArchiveSearch search;
  for (const std::string& candidate : candidates) {
    if (candidate.empty()) continue;
    bool seen = false;
    for (const std::string& looked : search.lookedIn) seen = seen || looked == candidate;
    if (seen) continue;
    search.lookedIn.push_back(candidate);
    search.found = ArchivesOf(candidate);
    if (search.found) break;
  }
  return search;
}

std::string NoGameArchivesText(const GameArchiveSearch& search) {
  std::string text = std::string("No game archive (") + DiabloName + " or " + HellfireName + ") was found";
  if (search.lookedIn.empty()) return text + "; no folder was given to look in";
  text += "; looked in ";
  for (std::size_t i = 0; i < search.lookedIn.size(); ++i) {
    if (i > 0) text += ", ";
    text += search.lookedIn[i];
  }
  return text;
}

GameFolderEnvironment ProcessGameFolderEnvironment() {
  GameFolderEnvironment environment{Variable("HOME"), Variable("XDG_DATA_HOME"), Variable("XDG_DATA_DIRS"),
                                    Variable("WINEPREFIX"), ""};
  if (char* folder = ::getcwd(nullptr, 0)) {
    environment.currentFolder = folder;
    std::free(folder);
  }
  return environment;
}

std::vector<std::string> DefaultGameFolders(const GameFolderEnvironment& environment) {
  std::vector<std::string> folders;
  if (IsAbsolutePath(environment.currentFolder)) folders.push_back(environment.currentFolder);
  for (const std::string& folder :
       InstalledDataFolders({environment.home, environment.xdgDataHome, environment.xdgDataDirs})) {
    folders.push_back(folder);
  }

  const bool hasHome = IsAbsolutePath(environment.home);
  if (IsAbsolutePath(environment.xdgDataHome)) {
    folders.push_back(environment.xdgDataHome + "/diasurgical/devilution");
  } else if (hasHome) {
    folders.push_back(environment.home + "/.local/share/diasurgical/devilution");
  }

  std::vector<std::string> prefixes;
  if (IsAbsolutePath(environment.winePrefix)) prefixes.push_back(environment.winePrefix);
  if (hasHome && environment.home + "/.wine" != environment.winePrefix) prefixes.push_back(environment.home + "/.wine");
  for (const std::string& prefix : prefixes) {
    for (const char* folder : WineGameFolders) folders.push_back(prefix + folder);
  }
  return folders;
}

std::vector<std::string> WindowsGameFolders(const WindowsGameFolderEnvironment& environment) {
  std::vector<std::string> folders;
  const auto add = [&](const std::string& base, const char* below) {
    if (!base.empty()) folders.push_back(base + below);
  };
  add(environment.currentFolder, "");
  for (const std::string& folder : environment.dataFolders) add(folder, "");
  add(environment.appData, "\\diasurgical\\devilution");
  add(environment.systemDrive, "\\GOG Games\\Diablo");
  add(environment.systemDrive, "\\Diablo");
  add(environment.programFilesX86, "\\Diablo");
  if (environment.programFiles != environment.programFilesX86) add(environment.programFiles, "\\Diablo");
  add(environment.programFilesX86, "\\GOG Galaxy\\Games\\Diablo");
  return folders;
}

std::vector<std::string> DefaultGameFolders() {
#ifdef _WIN32
  const GameFolderEnvironment process = ProcessGameFolderEnvironment();
  const std::string appData = RoamingAppData();
  return WindowsGameFolders({process.currentFolder, WindowsDataFolders(ProgramFolder(), appData), appData, SystemDrive(),
                             ProgramFilesX86(), ProgramFiles()});
#else
  return DefaultGameFolders(ProcessGameFolderEnvironment());
#endif
}

}  // namespace kelvorn
