#pragma once
// The four kinds of save, told by their file names as the game spells them (in lower case, N the
// slot 0..9): single-player Diablo single_N.sv, single-player Hellfire single_N.hsv, multiplayer
// Diablo multi_N.sv, and multiplayer Hellfire hrinfo_N.drv, kept in the Windows folder.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "items/item_record.h"

namespace kelvorn {

struct SaveKind {
  ItemFormat game;  // Itm for Diablo, Hif for Hellfire
  bool singlePlayer;
  std::string_view name;  // "Diablo single player"
};

// The kind of the file the path names, by its name alone, in any case; none for any other name.
std::optional<SaveKind> SaveKindOfPath(std::string_view path);

// The passwords the game reads the save's files with, in the order it tries them. A multiplayer
// Hellfire save, and an old multiplayer Diablo one, is encoded with the Windows computer's name,
// tried only where one is known.
std::vector<std::string> SavePasswords(const SaveKind& kind, const std::string& computerName);
// The password the game writes a single-player save's files with.
std::string SinglePlayerPassword();

// The name Windows would give this computer: the host name up to its first dot, in capitals, at
// most 15 characters, as Windows spells NetBIOS names.
std::string ComputerNameOfHost(std::string_view hostName);
std::string ThisComputerName();

}  // namespace kelvorn
