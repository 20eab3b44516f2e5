#include "heroes/save_refusals.h"

namespace kelvorn {

UserError NotInGameLayout(const std::string& detail) {
  return UserError("is not a save as the game lays out its archives (" + detail +
                   "); the game would empty it, and Kelvorn leaves it as it is");
}

UserError DamagedSave(const std::string& detail) { return UserError("is a damaged save: " + detail); }

UserError DoesNotDecode(std::string_view file, const std::vector<std::string>& passwords, bool byComputerName) {
  std::string tried;
  for (const std::string& password : passwords) tried += (tried.empty() ? "\"" : ", nor with \"") + password + "\"";
  const std::string why = byComputerName ? " (a multiplayer hero of Hellfire, or an old one of Diablo, decodes only "
                                           "with the name of the Windows computer that wrote it)"
                                         : "";
  return UserError("its file '" + std::string(file) + "' does not decode with the password " + tried + why);
}

UserError NoHeroFile() { return UserError("is a save without a hero: it holds no file 'hero'"); }

UserError HeroOfWrongLength(std::size_t length) {
  return UserError("its hero has " + std::to_string(length) + " bytes; the game's heroes have 1266");
}

UserError BadInventory(const std::string& detail) {
  return UserError("its inventory grid does not match its list of items: " + detail);
}

UserError GameOfOtherGame(std::string_view magic, std::string_view game) {
  return UserError("its file 'game' starts with \"" + std::string(magic) + "\", which is no " + std::string(game) +
                   " game");
}

UserError GameTooShort(std::size_t length) {
  return UserError("its file 'game' has " + std::to_string(length) + " bytes, too few to hold the hero");
}

UserError UnknownSaveName() {
  return UserError("is not named as the game names its saves (single_N.sv, single_N.hsv, multi_N.sv, hrinfo_N.drv)");
}

}  // namespace kelvorn
