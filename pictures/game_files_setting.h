#pragma once
// The one setting the editor keeps: where the user showed it the game files, so that the pictures
// are found there again at the next start. It is one line of the settings file
// $XDG_CONFIG_HOME/kelvorn/kelvorn.conf (by default ~/.config/kelvorn/kelvorn.conf), on Windows
// %APPDATA%\Kelvorn\kelvorn.conf:
//
//   game-files=/home/player/.wine/drive_c/GOG Games/Diablo
//
// The place is a folder or an archive, as FindGameArchives takes a candidate.

#include <optional>
#include <string>
#include <vector>

#include "pictures/game_archives.h"

namespace kelvorn {

// The variables the settings file's path is made from. An unset variable is the empty text.
struct SettingsEnvironment {
  std::string home;
  std::string xdgConfigHome;
};
SettingsEnvironment ProcessSettingsEnvironment();

// $XDG_CONFIG_HOME/kelvorn/kelvorn.conf, else $HOME/.config/kelvorn/kelvorn.conf; empty when
// neither variable is an absolute path, as the XDG rules pass over a relative one.
std::string SettingsFilePath(const SettingsEnvironment& environment);
// `appData`\Kelvorn\kelvorn.conf; empty when `appData` is.
std::string WindowsSettingsFilePath(const std::string& appData);
// The settings file of this process: as above, from its environment.
std::string ProcessSettingsFilePath();

// The place remembered in the settings file. A missing, unreadable or bad file means no choice: a
// file that is no regular file, a place that is not an absolute path or holds control characters,
// more than one game-files line. Other lines are passed over.
std::optional<std::string> ReadChosenGameFiles(const std::string& settingsFile);

// Writes the settings file with the place, through the safe writer, making its folders (for the
// user only) where they are missing. The place is a full path. Throws UserError with the text the
// user sees when the place cannot be held in the file (a line break in its name) or the file cannot
// be written.
void RememberChosenGameFiles(const std::string& settingsFile, const std::string& place);

// The search of the game files as the programs make it: only the place the command line gives when
// it gives one; else the place remembered in the settings file, then the usual folders. A settings
// file that exists and names no place says why first among what was passed over ("the settings
// file F has more than one game-files= line").
GameArchiveSearch FindUsersGameFiles(const std::optional<std::string>& commandLinePlace);

// Where the game files are looked for, in order: only the place the command line gives when it
// gives one; else the remembered place, then the usual folders (DefaultGameFolders).
std::vector<std::string> GameFileCandidates(const std::optional<std::string>& commandLinePlace,
                                            const std::optional<std::string>& rememberedPlace,
                                            const std::vector<std::string>& defaultFolders);

}  // namespace kelvorn
