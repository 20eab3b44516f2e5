/*
 * Builds the error for each reason a save is refused and returns it, leaving the throw to the
 * caller, as ReplaceSave does with SaveChanged. Most texts go on from the save's name with a verb
 * ("is", "has", "takes"), and some start with "its" and a part of the save. Indices and cells
 * arrive counted from 0 and are shown counted from 1. Nothing is checked here: numbers such as the
 * hero's 1266 bytes or the 40 items are only part of the wording, and must be kept in step with
 * the code that tests them.
 */
#include "heroes/save_refusals.h"

namespace kelvorn {

// The detail lands inside parentheses in mid-sentence, so it should be a phrase without a full
// stop.
UserError NotInGameLayout(const std::string& detail) {
  return UserError("is not a save as the game lays out its archives (" + detail +
                   "); the game would empty it, and Kelvorn leaves it as it is");
}

UserError DamagedSave(const std::string& detail) { return UserError("is a damaged save: " + detail); }

// Returns the derived type, so a caller can catch a failed password apart from the other refusals.
UndecodableSave DoesNotDecode(std::string_view file, const std::vector<std::string>& passwords, bool byComputerName) {
  std::string tried;
  // Two passwords A and B are joined as "A", nor with "B", which reads on from "does not decode
  // with the password". The quotes make `tried` non-empty after the first password, so the test
  // picks the opening form just once.
  for (const std::string& password : passwords) tried += (tried.empty() ? "\"" : ", nor with \"") + password + "\"";
  const std::string why = byComputerName ? " (a multiplayer hero of Hellfire, or an old one of Diablo, decodes only "
                                           "with the name of the Windows computer that wrote it)"
                                         : "";
  // An empty list means there was nothing to try, which SavePasswords returns for a multiplayer
  // Hellfire save when no computer name is known.
  if (tried.empty())
    return UndecodableSave("its file '" + std::string(file) + "' does not decode without a computer name" + why);
  return UndecodableSave("its file '" + std::string(file) + "' does not decode with the password " + tried + why);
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

// The patterns repeat the table that SaveKindOfPath matches against, so a change to one needs the
// same change in the other.
UserError UnknownSaveName() {
  return UserError("is not named as the game names its saves (single_N.sv, single_N.hsv, multi_N.sv, hrinfo_N.drv)");
}

UserError MultiplayerNotWritten() {
  return UserError("is a multiplayer save: Kelvorn writes only single-player heroes");
}

UserError ItemOfOtherGame(std::string_view itemGame, std::string_view heroGame) {
  return UserError("is a hero of " + std::string(heroGame) + ", and the item is one of " + std::string(itemGame) +
                   ": the games number their base items differently, so only an item of the hero's game goes in");
}

UserError BodySlotRefused() {
  return UserError(
      "takes no item into a body slot: put it in the inventory and equip it in the game, which works "
      "out the hero's stats only when an item moves");
}

UserError NoSuchBaseItem(std::int32_t index, std::string_view game) {
  return UserError("takes no item of TransferCode " + std::to_string(index) + ", which is no base item of " +
                   std::string(game));
}

UserError EarRefused() {
  return UserError("takes no ear: the game packs an ear from its hero's name, which Kelvorn does not make");
}

UserError NoInventorySize(std::int32_t graphic) {
  return UserError("takes no item of Graphic " + std::to_string(graphic) +
                   ", which is no picture of the game's and so has no size in the inventory");
}

UserError FilesHoldOtherInventories() {
  return UserError(
      "holds two different inventories in its hero and game files; play it and save it in the game "
      "once, then try again");
}

UserError InventoryFull() { return UserError("has 40 items in the inventory already, which is all it holds"); }

namespace {

std::string SizeText(std::size_t width, std::size_t height) {
  return std::to_string(width) + " x " + std::to_string(height);
}

}  // namespace

UserError NoRoom(std::size_t width, std::size_t height) {
  return UserError("has no room in the inventory for an item of " + SizeText(width, height) + " cells");
}

// Cells are numbered along rows of ten from 0: cell 23 is shown as column 23 % 10 + 1 = 4, row 23
// / 10 + 1 = 3.
UserError CellsTaken(std::size_t width, std::size_t height, std::size_t cell) {
  return UserError("has no room for an item of " + SizeText(width, height) + " cells with its bottom-left at column " +
                   std::to_string(cell % 10 + 1) + ", row " + std::to_string(cell / 10 + 1));
}

// The index counts from 0 and the shown name from 1, so index 4 is called inv5; the count is shown
// as it is.
UserError NoSuchInventoryItem(std::size_t index, std::size_t count) {
  return UserError("has no inv" + std::to_string(index + 1) + ": its inventory holds " + std::to_string(count) +
                   " items");
}

UserError DoesNotFitThere(std::size_t width, std::size_t height, std::size_t index) {
  return UserError("has no room for an item of " + SizeText(width, height) + " cells where inv" +
                   std::to_string(index + 1) + " was; put it in the inventory instead");
}

UserError NotForTheBelt() {
  return UserError("takes only items of one cell that can be used on the belt, and no gold");
}

// The largest pile is passed in because it depends on the hero's game.
UserError PileOutOfRange(std::int32_t amount, std::int32_t largest) {
  return UserError("takes no pile of " + std::to_string(amount) + " gold: a pile holds 1 to " +
                   std::to_string(largest) + " in the hero's game");
}

// ReplaceSave throws this before it writes anything, so the save and its folder are as they were.
UserError SaveChanged() {
  return UserError("has changed since it was read, and is left as it is; close the game and try again");
}

// Takes the path without a number: ReplaceSave gives up after that one and its numbers -2 to -99
// are all taken. A second later the time stamp differs, and with it the name.
UserError KeptCopyThere(const std::string& copy) {
  return UserError("is not written: the copies of it to keep, " + copy +
                   " and those numbered after it, are there "
                   "already; try again in a second");
}

}  // namespace kelvorn
