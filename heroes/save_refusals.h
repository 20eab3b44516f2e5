#pragma once
// Why a save is not read or not written, in words that follow the save's name
// ("kelvorn-item: single_0.sv: is not ..."). Every refusal of the heroes' code is made here.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "files/user_error.h"

namespace kelvorn {

UserError NotInGameLayout(const std::string& detail);
UserError DamagedSave(const std::string& detail);
// A file of the save that decodes with none of the passwords the game reads it with.
// `byComputerName`: the last password is the computer's name.
UserError DoesNotDecode(std::string_view file, const std::vector<std::string>& passwords, bool byComputerName);
UserError NoHeroFile();
UserError HeroOfWrongLength(std::size_t length);
UserError BadInventory(const std::string& detail);
UserError GameOfOtherGame(std::string_view magic, std::string_view game);
UserError GameTooShort(std::size_t length);
UserError UnknownSaveName();

}  // namespace kelvorn
