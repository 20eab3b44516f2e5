#pragma once
// Where the game's saves are: beside the game (single player, and Diablo's multiplayer), and in the
// Windows folder (Hellfire's multiplayer), which under Wine is the prefix's drive_c/windows.

#include <optional>
#include <string>
#include <vector>

#include "pictures/game_archives.h"

namespace kelvorn {

// The files of the folder whose names the game gives its saves, by their paths, sorted by name; none
// for a folder that cannot be read.
std::vector<std::string> SavesIn(const std::string& folder);

// The Windows folders of the Wine prefixes: $WINEPREFIX's, then ~/.wine's; on Windows, the
// computer's own (%WINDIR%).
std::vector<std::string> WindowsFolders(const GameFolderEnvironment& environment);

// The folders the saves are looked for in without one given: the folder of the game's archives
// where they are found (as the pictures find them), then the Windows folders.
std::vector<std::string> SaveFolders(const std::optional<std::string>& gameFolder,
                                     const GameFolderEnvironment& environment);

}  // namespace kelvorn
