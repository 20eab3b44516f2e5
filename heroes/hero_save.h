#pragma once
// A save opened: its archive, and its hero and game files decoded and checked as the game reads them.

#include <optional>
#include <string>

#include "heroes/save_archive.h"
#include "heroes/save_kinds.h"

namespace kelvorn {

struct HeroSave {
  std::string path;
  SaveKind kind;
  SaveArchive archive;
  std::string hero;                 // decoded: the packed hero, 1266 bytes
  std::optional<std::string> game;  // decoded: a single-player save's game, once it has been saved
};

// Reads the save the path names. A multiplayer save's hero is tried with the passwords the game
// tries, the computer's name among them. Throws UserError, whose text follows the save's name, for a
// file the game would not read or would empty: not named as a save, not in the game's layout,
// without a hero, a file that does not decode, a hero of another length than the game's, and a game
// file of the other game or too short to hold the hero.
HeroSave OpenHeroSave(const std::string& path, const std::string& computerName);

}  // namespace kelvorn
