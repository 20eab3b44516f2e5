/*
 * Declares the option for the game's archives and later opens the pictures from the place found.
 * AddGameFilesOption must run first, as OpenGamePictures asks the stored option whether it was
 * given.
 */
#include "programs/kelvorn-item/game_files_option.h"

#include "pictures/game_archives.h"
#include "pictures/game_files_setting.h"
#include "programs/kelvorn-item/report.h"

namespace kelvorn::cli {

void AddGameFilesOption(CLI::App& command, GameFilesOption& gameFiles) {
  gameFiles.option = command.add_option(
      "--game-files", gameFiles.place,
      "Where the game's archives are: a folder, or DIABDAT.MPQ or hellfire.mpq; the only place looked in");
  gameFiles.option->type_name("DIR");
}

std::optional<GamePictures> OpenGamePictures(const GameFilesOption& gameFiles) {
  // The count, not the text, decides: an empty place typed by the user still counts as given.
  const std::optional<std::string> given =
      gameFiles.option->count() > 0 ? std::optional<std::string>(gameFiles.place) : std::nullopt;
  const GameArchiveSearch search = FindUsersGameFiles(given);
  if (!search.found) {
    ReportError(NoGameArchivesText(search));
    return std::nullopt;
  }
  if (!search.passedOver.empty()) ReportNote(PassedOverText(search));
  return GamePictures(*search.found);
}

}  // namespace kelvorn::cli
