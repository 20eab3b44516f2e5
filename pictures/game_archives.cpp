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
#include "pictures/archive_file.h"
#include "pictures/picture_error.h"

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
    case Role::Patch: return archives.patch;
    case Role::Hellfire: return archives.hellfire;
    case Role::Diablo: break;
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

// Why the archive cannot be used, the whole reason; empty when it passes the checks of its structure.
std::string ProblemOf(const std::string& path) {
  try {
    OpenArchiveFile(path);
  } catch (const GameFileError& error) {
    return path + " " + error.what();
  }
  return "";
}

// The archives in a folder, by name in any case. Where a folder holds the same name in two
// spellings, the first in byte order wins, so that the choice does not depend on the listing's order.
// A name of theirs that is no file (a folder, a FIFO, a link to nothing) is passed over and said.
GameArchives ArchivesIn(const fs::path& folder, std::vector<std::string>& passedOver) {
  GameArchives archives;
  archives.folder = folder.string();
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    const std::optional<Role> role = RoleOfName(name);
    if (!role) continue;
    const std::string path = (folder / name).string();
    if (!IsRegularFile(entry->path())) {
      passedOver.push_back(ProblemOf(path));
      continue;
    }
    std::string& slot = Slot(archives, *role);
    if (slot.empty() || path < slot) slot = path;
  }
  return archives;
}

// What one candidate holds: its archives when it holds the game's own, whether one of them passes
// the checks of its structure, why the others do not, and the names of archives that are no file.
struct Candidate {
  std::optional<GameArchives> archives;
  bool usable = false;
  std::vector<std::string> damaged;
  std::vector<std::string> notFiles;
};

Candidate Checked(GameArchives archives) {
  Candidate candidate;
  for (const std::string* archive : {&archives.diablo, &archives.hellfire}) {
    if (archive->empty()) continue;
    std::string problem = ProblemOf(*archive);
    if (problem.empty()) {
      candidate.usable = true;
    } else {
      candidate.damaged.push_back(std::move(problem));
    }
  }
  candidate.archives = std::move(archives);
  return candidate;
}

Candidate ArchivesOf(const std::string& place) {
  const fs::path path(place);
  std::error_code error;
  Candidate none;
  if (fs::is_directory(path, error)) {
    GameArchives archives = ArchivesIn(path, none.notFiles);
    if (archives.diablo.empty() && archives.hellfire.empty()) return none;
    Candidate candidate = Checked(std::move(archives));
    candidate.notFiles = std::move(none.notFiles);
    return candidate;
  }
  if (!IsRegularFile(path)) {
    // A place that is not there at all is no news; anything else by that name is.
    if (fs::symlink_status(path, error).type() != fs::file_type::not_found) none.notFiles.push_back(ProblemOf(place));
    return none;
  }
  // A chosen archive is taken by its own name, whatever the folder holds beside it.
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  std::vector<std::string> besideIt;
  GameArchives archives = ArchivesIn(folder, besideIt);
  Slot(archives, RoleOfName(path.filename().string()).value_or(Role::Diablo)) = place;
  return Checked(std::move(archives));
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
  // The first candidate that held the game's archives, none of them usable: taken when no later one
  // is better, so that its damage is named where the pictures are asked for; and where its damage
  // is among what was passed over. The damage of a folder that is taken is not passed over.
  std::optional<GameArchives> firstHeld;
  std::size_t firstHeldAt = 0;
  std::size_t firstHeldDamage = 0;
  for (const std::string& place : candidates) {
    if (place.empty()) continue;
    bool seen = false;
    for (const std::string& looked : search.lookedIn) seen = seen || looked == place;
    if (seen) continue;
    search.lookedIn.push_back(place);
    Candidate candidate = ArchivesOf(place);
    search.passedOver.insert(search.passedOver.end(), candidate.notFiles.begin(), candidate.notFiles.end());
    if (candidate.archives && !candidate.usable && !firstHeld) {
      firstHeld = candidate.archives;
      firstHeldAt = search.passedOver.size();
      firstHeldDamage = candidate.damaged.size();
    }
    if (candidate.usable) {
      search.found = std::move(candidate.archives);
      return search;
    }
    search.passedOver.insert(search.passedOver.end(), candidate.damaged.begin(), candidate.damaged.end());
  }
  if (firstHeld) {
    search.found = std::move(firstHeld);
    const auto first = search.passedOver.begin() + static_cast<std::ptrdiff_t>(firstHeldAt);
    search.passedOver.erase(first, first + static_cast<std::ptrdiff_t>(firstHeldDamage));
  }
  return search;
}

namespace {

std::string Joined(const std::vector<std::string>& texts, const char* between) {
  std::string text;
  for (std::size_t i = 0; i < texts.size(); ++i) text += (i > 0 ? between : "") + texts[i];
  return text;
}

}  // namespace

std::string NoGameArchivesText(const GameArchiveSearch& search) {
  std::string text = std::string("No game archive (") + DiabloName + " or " + HellfireName + ") was found";
  if (search.lookedIn.empty()) return text + "; no folder was given to look in";
  text += "; looked in " + Joined(search.lookedIn, ", ");
  if (!search.passedOver.empty()) text += "; passed over: " + Joined(search.passedOver, "; ");
  return text;
}

std::string PassedOverText(const GameArchiveSearch& search) {
  return "passed over: " + Joined(search.passedOver, "; ");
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
  return WindowsGameFolders({process.currentFolder, WindowsDataFolders(ProgramFolder(), appData), appData,
                             SystemDrive(), ProgramFilesX86(), ProgramFiles()});
#else
  return DefaultGameFolders(ProcessGameFolderEnvironment());
#endif
}

}  // namespace kelvorn
