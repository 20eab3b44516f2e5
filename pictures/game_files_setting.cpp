/*
 * Finds the settings file, reads the remembered place of the game files from it and writes a new
 * one. Reading gives either a place, a problem in words, or neither when there is no settings
 * file; a problem never stops the search, which goes on with the usual folders and reports it.
 * Writing refuses the places that reading would refuse, so that what is remembered can be read
 * back.
 */
#include "pictures/game_files_setting.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "files/file_paths.h"
#include "files/folders.h"
#include "files/known_folders.h"
#include "files/text_file.h"
#include "files/user_error.h"
#include "files/whole_file_write.h"

namespace kelvorn {

namespace {

constexpr std::string_view GameFilesKey = "game-files=";
constexpr char FileHeading[] = "# Kelvorn's settings: where the game files are, for the items' pictures.\n";

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  // A std::string cannot be made from the null pointer that getenv gives for an unset variable.
  return value ? value : "";
}

bool HoldsControlCharacters(std::string_view text) {
  for (const char c : text) {
    // Without the cast, the bytes of a UTF-8 name would be negative where char is signed, and
    // count as control characters.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return true;
  }
  return false;
}

// Makes each missing folder of the path, for the user alone, as the XDG rules ask of the folders
// they name. A folder that cannot be made shows in the write that follows.
void MakeFolders(const std::string& folder) {
  // Parents come before their children: "/a/b/" makes "/a", then "/a/b". Starting at 1 passes over
  // the root. What follows the last separator is not made, so the path has to end in one.
  for (std::size_t end = 1; end < folder.size(); ++end) {
    if (IsPathSeparator(folder[end])) MakeFolder(folder.substr(0, end), true);
  }
}

}  // namespace

SettingsEnvironment ProcessSettingsEnvironment() { return {Variable("HOME"), Variable("XDG_CONFIG_HOME")}; }

std::string SettingsFilePath(const SettingsEnvironment& environment) {
  constexpr char file[] = "/kelvorn/kelvorn.conf";
  if (IsAbsolutePath(environment.xdgConfigHome)) return environment.xdgConfigHome + file;
  if (IsAbsolutePath(environment.home)) return environment.home + "/.config" + file;
  return "";
}

std::string WindowsSettingsFilePath(const std::string& appData) {
  if (appData.empty()) return "";
  return appData + "\\" + WindowsProgramFolderName + "\\kelvorn.conf";
}

std::string ProcessSettingsFilePath() {
#ifdef _WIN32
  return WindowsSettingsFilePath(RoamingAppData());
#else
  return SettingsFilePath(ProcessSettingsEnvironment());
#endif
}

namespace {

// The place the settings file names, or why it names none: the whole reason, for the user.
struct ChosenPlace {
  std::optional<std::string> place;
  std::string problem;
};

// Looser than HoldsControlCharacters: tabs and line ends may stand in the file, though a tab in
// the place itself is still refused later.
bool IsText(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && c != '\t' && c != '\r' && c != '\n') || byte == 0x7F) return false;
  }
  return true;
}

// The whole file is read through even after a place is found, because a second game-files line
// makes the choice void.
ChosenPlace ReadChosenPlace(const std::string& settingsFile) {
  if (settingsFile.empty()) return {};
  const std::string named = "the settings file " + settingsFile;
  std::string text;
  try {
    text = ReadTextFile(settingsFile);
  } catch (const UserError& error) {
    // A file that does not exist is the normal state before the first choice, so it is no problem
    // to report. Any other failure is.
    if (::access(settingsFile.c_str(), F_OK) != 0 && errno == ENOENT) return {};
    return {std::nullopt, named + " cannot be read (" + error.what() + ")"};
  }
  if (!IsText(text)) return {std::nullopt, named + " is not a text file"};
  std::optional<std::string> place;
  std::size_t start = 0;
  while (start < text.size()) {
    // The last line may lack its line break; find then gives npos, which min brings down to the
    // end of the text.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line(text.data() + start, end - start);
    // A file saved with Windows line ends would otherwise have a control character at the end of
    // its place and be refused.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    start = end + 1;
    if (line.substr(0, GameFilesKey.size()) != GameFilesKey) continue;
    if (place) return {std::nullopt, named + " has more than one " + std::string(GameFilesKey) + " line"};
    const std::string_view value = line.substr(GameFilesKey.size());
    if (HoldsControlCharacters(value)) {
      return {std::nullopt, named + " has a control character in its " + std::string(GameFilesKey) + " line"};
    }
    if (!IsAbsolutePath(value)) return {std::nullopt, named + " names no full path: " + std::string(line)};
    place = std::string(value);
  }
  return {place, ""};
}

}  // namespace

// Drops the reason when there is no place; FindUsersGameFiles is the one that passes it on.
std::optional<std::string> ReadChosenGameFiles(const std::string& settingsFile) {
  return ReadChosenPlace(settingsFile).place;
}

GameArchiveSearch FindUsersGameFiles(const std::optional<std::string>& commandLinePlace) {
  // The settings file is not even read here, so a fault in it goes unmentioned when the command
  // line names a place.
  if (commandLinePlace) return FindGameArchives({*commandLinePlace});
  const ChosenPlace chosen = ReadChosenPlace(ProcessSettingsFilePath());
  GameArchiveSearch search = FindGameArchives(GameFileCandidates(std::nullopt, chosen.place, DefaultGameFolders()));
  if (!chosen.problem.empty()) search.passedOver.insert(search.passedOver.begin(), chosen.problem);
  return search;
}

void RememberChosenGameFiles(const std::string& settingsFile, const std::string& place) {
  if (settingsFile.empty()) {
#ifdef _WIN32
    throw UserError("The choice cannot be remembered: Windows names no folder %APPDATA%");
#else
    throw UserError("The choice cannot be remembered: neither XDG_CONFIG_HOME nor HOME names a folder");
#endif
  }
  // A relative path is the caller's mistake and no UserError, unlike the control characters below,
  // which a real folder name can hold.
  if (!IsAbsolutePath(place)) throw std::invalid_argument("not a full path: " + place);
  if (HoldsControlCharacters(place)) {
    throw UserError("The choice cannot be remembered: the name " + place +
                    " holds a line break or another control character");
  }
  // Comes after the checks, so that a refused place leaves no new folders behind.
  MakeFolders(FolderOf(settingsFile));
  try {
    // The text is built without looking at the old file: it has exactly one game-files line, and
    // other lines are not carried over.
    WriteWholeFile(settingsFile, FileHeading + std::string(GameFilesKey) + place + "\n");
  } catch (const UserError& error) {
    throw UserError("The choice cannot be remembered in " + settingsFile + ": " + error.what());
  }
}

std::vector<std::string> GameFileCandidates(const std::optional<std::string>& commandLinePlace,
                                            const std::optional<std::string>& rememberedPlace,
                                            const std::vector<std::string>& defaultFolders) {
  if (commandLinePlace) return {*commandLinePlace};
  std::vector<std::string> candidates;
  if (rememberedPlace) candidates.push_back(*rememberedPlace);
  candidates.insert(candidates.end(), defaultFolders.begin(), defaultFolders.end());
  return candidates;
}

}  // namespace kelvorn
