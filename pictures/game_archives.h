#pragma once
// Where the player's game archives are: DIABDAT.MPQ (Diablo), patch_rt.mpq (its patch) and
// hellfire.mpq, each matched by name in any case ("DIABDAT.MPQ" on the CD and in the GOG release,
// "diabdat.mpq" elsewhere), all three from one folder.

#include <optional>
#include <string>
#include <vector>

#include "items/item_record.h"

namespace kelvorn {

// The archives found, each by its full path as spelled on disk, or empty when that folder has none.
struct GameArchives {
  std::string folder;  // the folder that holds them
  std::string diablo;
  std::string patch;
  std::string hellfire;

  // The archives a file is looked for in, in order, as the engine searches them: for a Hellfire
  // item (ItemFormat::Hif) hellfire.mpq, then patch_rt.mpq, then DIABDAT.MPQ; for a Diablo item
  // (any other format) patch_rt.mpq, then DIABDAT.MPQ. Only those found.
  std::vector<std::string> SearchOrder(ItemFormat game) const;
};

struct GameArchiveSearch {
  std::optional<GameArchives> found;
  // Every candidate looked at, in order, up to the one that held the archives: all of them when none
  // did.
  std::vector<std::string> lookedIn;
  // Why what was there was passed over, each the whole reason for the user, in order:
  // "/g/DIABDAT.MPQ is empty", "/h is a FIFO, not an archive".
  std::vector<std::string> passedOver;
};

// The first candidate that holds a DIABDAT.MPQ or hellfire.mpq that passes the checks of its
// structure (archive_checks.h). A candidate is a folder, or an archive file: a file named
// hellfire.mpq or patch_rt.mpq (in any case) is taken as that archive, any other file as the Diablo
// archive, and the other two are looked for beside it. A candidate that is neither (missing, a
// folder without the archives, a FIFO, a device, a link to nothing) is passed over, and so is one
// whose game archives are all empty or damaged, so that they do not hide good ones further on;
// what was there is said in passedOver. A folder with one good game archive is taken whole. When no
// candidate holds a good one, the first that held the game's archives is taken all the same, so
// that the pictures name its damage.
GameArchiveSearch FindGameArchives(const std::vector<std::string>& candidates);

// "No game archive (DIABDAT.MPQ or hellfire.mpq) was found; looked in A, B, C; passed over X, which
// is empty": for a search that found none.
std::string NoGameArchivesText(const GameArchiveSearch& search);
// "Passed over X/DIABDAT.MPQ, which is empty; Y, which is a FIFO, not an archive": for a search
// that passed over something.
std::string PassedOverText(const GameArchiveSearch& search);

// The variables that the default folders are made from. An unset variable is the empty text.
struct GameFolderEnvironment {
  std::string home;
  std::string xdgDataHome;
  std::string xdgDataDirs;
  std::string winePrefix;     // WINEPREFIX
  std::string currentFolder;  // the working folder, by its full path
};
GameFolderEnvironment ProcessGameFolderEnvironment();

// The folders searched after the one the user chose, in order, and the one place they are listed:
// - the working folder, and the folders Data.txt is searched in ($XDG_DATA_HOME/kelvorn, by default
//   ~/.local/share/kelvorn, then each of $XDG_DATA_DIRS with /kelvorn);
// - the data folder of devilutionX, the common Linux port of the game
//   ($XDG_DATA_HOME/diasurgical/devilution, by default ~/.local/share/diasurgical/devilution);
// - the usual game folders of the Wine prefix $WINEPREFIX, then of ~/.wine: drive_c/GOG Games/Diablo
//   (the GOG release), drive_c/Diablo (the CD's installer), drive_c/Program Files (x86)/Diablo and
//   drive_c/Program Files/Diablo.
// A relative path in a variable is passed over, as the XDG rules ask.
std::vector<std::string> DefaultGameFolders(const GameFolderEnvironment& environment);

// What the folders are made from on Windows, each a full path or empty when unknown.
struct WindowsGameFolderEnvironment {
  std::string currentFolder;
  std::vector<std::string> dataFolders;  // those Data.txt is searched in (WindowsDataFolders)
  std::string appData;                   // %APPDATA%
  std::string systemDrive;               // "C:"
  std::string programFilesX86;
  std::string programFiles;
};
// The folders searched on Windows, in order: the working folder and the data folders; the data
// folder of devilutionX, %APPDATA%\diasurgical\devilution; the usual install folders of the game's
// editions: C:\GOG Games\Diablo (the GOG release), C:\Diablo (the CD's installer), then Diablo in
// each Program Files folder and GOG Galaxy\Games\Diablo in the 32-bit one.
std::vector<std::string> WindowsGameFolders(const WindowsGameFolderEnvironment& environment);

// The folders of this process, on POSIX or Windows.
std::vector<std::string> DefaultGameFolders();

}  // namespace kelvorn
