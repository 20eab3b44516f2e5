#pragma once
// Why a save is not read or not written, in words that follow the save's name
// ("kelvorn-item: single_0.sv: is not ..."). Every refusal of the heroes' code is made here.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "files/user_error.h"

namespace kelvorn {

UserError NotInGameLayout(const std::string& detail);
UserError DamagedSave(const std::string& detail);
// A file of the save that decodes with none of the passwords the game reads it with.
class UndecodableSave : public UserError {
 public:
  using UserError::UserError;
};
// `byComputerName`: the last password is the computer's name.
UndecodableSave DoesNotDecode(std::string_view file, const std::vector<std::string>& passwords, bool byComputerName);
UserError NoHeroFile();
UserError HeroOfWrongLength(std::size_t length);
UserError BadInventory(const std::string& detail);
UserError GameOfOtherGame(std::string_view magic, std::string_view game);
UserError GameTooShort(std::size_t length);
UserError UnknownSaveName();

// Refusals of putting an item in.
UserError MultiplayerNotWritten();
UserError ItemOfOtherGame(std::string_view itemGame, std::string_view heroGame);
UserError BodySlotRefused();
UserError NoSuchBaseItem(std::int32_t index, std::string_view game);
UserError EarRefused();
UserError NoInventorySize(std::int32_t graphic);
UserError FilesHoldOtherInventories();
UserError InventoryFull();
UserError NoRoom(std::size_t width, std::size_t height);
UserError CellsTaken(std::size_t width, std::size_t height, std::size_t cell);
UserError NoSuchInventoryItem(std::size_t index, std::size_t count);
UserError DoesNotFitThere(std::size_t width, std::size_t height, std::size_t index);
UserError NotForTheBelt();
UserError PileOutOfRange(std::int32_t amount, std::int32_t largest);
// The save changed on disk between reading it and writing it.
UserError SaveChanged();
UserError KeptCopyThere(const std::string& copy);

}  // namespace kelvorn
