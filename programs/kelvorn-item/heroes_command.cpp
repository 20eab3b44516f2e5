// heroes: the saves of the game found in a folder, else where the game's files are found and in the
// Windows folder of Wine, one line each: file, kind, hero name, class, level.

#include <memory>

#include "heroes/hero.h"
#include "heroes/save_search.h"
#include "pictures/game_files_setting.h"
#include "programs/kelvorn-item/declared_commands.h"
#include "programs/kelvorn-item/exit_status.h"
#include "programs/kelvorn-item/hero_listing.h"
#include "programs/kelvorn-item/hero_save_option.h"
#include "programs/kelvorn-item/report.h"
#include "programs/kelvorn-item/terminal_text.h"

namespace kelvorn::cli {

namespace {

// Filled by the parser through the references that HeroesCommand's constructor binds;
// `folderGiven` is null until then.
struct HeroesRequest {
  std::string folder;
  CLI::Option* folderGiven = nullptr;
  ComputerNameOption computer;
};

std::vector<std::string> FoldersToSearch(const HeroesRequest& request) {
  // A folder given by the user is the only one searched: neither the settings nor the default
  // folders are looked at.
  if (request.folderGiven->count() > 0) return {request.folder};
  const GameArchiveSearch search = FindGameArchives(GameFileCandidates(
      std::nullopt, ReadChosenGameFiles(SettingsFilePath(ProcessSettingsEnvironment())), DefaultGameFolders()));
  // The archive search serves only for the folder it ends in; when it finds nothing, the folders
  // come from the environment alone.
  return SaveFolders(search.found ? std::optional<std::string>(search.found->folder) : std::nullopt,
                     ProcessGameFolderEnvironment());
}

class HeroesCommand : public Command {
 public:
  explicit HeroesCommand(CLI::App& program)
      : Command(program, "heroes", "The game's saves found, one a line: file, kind, hero's name, class and level") {
    CLI::App& heroes = Subcommand();
    request_.folderGiven = heroes
                               .add_option("FOLDER", request_.folder,
                                           "Where to look; else beside the game files and in Wine's Windows folder")
                               ->type_name("");
    AddComputerNameOption(heroes, request_.computer);
  }

 private:
  int ListHeroes(const HeroesRequest& request, Output& out) {
    const std::vector<std::string> folders = FoldersToSearch(request);
    bool found = false;
    for (const std::string& folder : folders) {
      for (const std::string& path : SavesIn(folder)) {
        // Set before the save is opened, so that a folder whose saves all fail to open is not also
        // said to hold none.
        found = true;
        const std::optional<HeroSave> save = OpenSave(path, request.computer);
        if (!save) continue;
        // The whole line is built before any of it is written, so a hero that cannot be read
        // leaves no partial line in the output.
        Reporting(path, [&] { out << HeroListLine(*save, ReadHero(*save)); });
      }
    }
    if (!found) {
      std::string looked;
      // Folders "a" and "b" give "; looked in a, b" in the message; with no folder to search, that
      // part is left out.
      for (const std::string& folder : folders) looked += (looked.empty() ? "" : ", ") + folder;
      Refuse(UserError("No saves of the game were found" + (looked.empty() ? std::string() : "; looked in " + looked)));
    }
    return Success;
  }

  int Execute(const ProgramOptions&, Output& out) override { return ListHeroes(request_, out); }

  // A member because the parser's options refer to its strings: they are bound in the constructor,
  // filled by parsing and read in Execute.
  HeroesRequest request_;
};

}  // namespace

std::unique_ptr<Command> DeclareHeroesCommand(CLI::App& program) { return std::make_unique<HeroesCommand>(program); }

}  // namespace kelvorn::cli
