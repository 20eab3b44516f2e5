// pictures: every item picture of a game from the player's own game files, one PNG file each, named
// by the Graphic's code and catalogue name, for modders' reference sheets.

#include <sys/stat.h>

#include <cerrno>
#include <memory>
#include <set>

#include "files/file_errors.h"
#include "files/folders.h"
#include "pictures/graphic_place.h"
#include "pictures/picture_error.h"
#include "programs/kelvorn-item/catalogue_entries.h"
#include "programs/kelvorn-item/declared_commands.h"
#include "programs/kelvorn-item/exit_status.h"
#include "programs/kelvorn-item/game_files_option.h"
#include "programs/kelvorn-item/picture_file_name.h"
#include "programs/kelvorn-item/png_file.h"
#include "programs/kelvorn-item/report.h"

namespace kelvorn::cli {

namespace {

constexpr char hellfire[] = "hellfire";
constexpr char diablo[] = "diablo";

struct PicturesRequest {
  std::string folder;
  std::string game = hellfire;
  CLI::Option* gameOption = nullptr;
  GameFilesOption gameFiles;
};

// The folder, made when it is missing (not the folders above it); false after reporting why not.
bool MakeFolder(const std::string& folder) {
  int error = kelvorn::MakeFolder(folder, false);
  if (error == 0) return true;
  if (error == EEXIST) {
    struct stat status {};
    if (::stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) return true;
    ReportFileError(folder, "This is a file, not a folder: -o names the folder to write the pictures in");
    return false;
  }
  ReportFileError(folder, FileError(error, folder).what());
  return false;
}

// The catalogue entry of a Graphic code, as `show` gives it.
std::optional<std::string> GraphicEntry(CatalogueEntries& entries, std::int32_t code) {
  ItemRecord scratch{};
  RecordView record(scratch, ItemFormat::Hif);
  record.SetWord(FieldId::Graphic, code);
  return entries.EntryOf(record, FieldId::Graphic);
}

// Which game's pictures: the one asked for; else Hellfire's, or Diablo's where the game files hold
// no hellfire.mpq, which is said.
ItemFormat GameOf(const PicturesRequest& request, const GamePictures& pictures) {
  if (request.gameOption->count() > 0) return request.game == diablo ? ItemFormat::Itm : ItemFormat::Hif;
  if (!pictures.Archives().hellfire.empty()) return ItemFormat::Hif;
  ReportNote("there is no hellfire.mpq in " + pictures.Archives().folder + ": these are Diablo's pictures");
  return ItemFormat::Itm;
}

class PicturesCommand : public Command {
 public:
  explicit PicturesCommand(CLI::App& program)
      : Command(program, "pictures",
                "Every item picture of a game from its own files, as \"NN name.png\" files of code and catalogue name",
                CommandKind::PrintsEntries) {
    CLI::App& pictures = Subcommand();
    pictures.add_option("-o,--output", request_.folder, "The folder to write them in; made when missing")
        ->type_name("FOLDER")
        ->required();
    request_.gameOption =
        pictures
            .add_option("--game", request_.game,
                        "Whose pictures: hellfire (all 227; the default where there is a hellfire.mpq) or diablo "
                        "(the first 168)")
            ->type_name("GAME")
            ->check(CLI::IsMember({hellfire, diablo}));
    AddGameFilesOption(pictures, request_.gameFiles);
  }

 private:
  int WritePictures(const PicturesRequest& request, const ProgramOptions& options) {
    std::optional<GamePictures> pictures = OpenGamePictures(request.gameFiles);
    if (!pictures || !MakeFolder(request.folder)) return Failure;
    const ItemFormat game = GameOf(request, *pictures);
    // Without a catalogue the files are named by their codes alone.
    CatalogueEntries entries(false);
    LoadCatalogue(options, DefaultCatalogueUse::Told, entries);
    int status = Success;
    // A file that every picture of a CEL file needs is named once when it cannot be read, and those
    // pictures are passed over. Diablo has the pictures of the first file only.
    std::set<CelFile> readable;
    std::set<std::string> said;
    for (const CelFile file : {CelFile::Objcurs, CelFile::Objcurs2}) {
      if (game == ItemFormat::Itm && file != CelFile::Objcurs) continue;
      try {
        pictures->ReadFilesOf(file, game);
        readable.insert(file);
      } catch (const PictureError& error) {
        if (said.insert(error.what()).second) ReportError(error.what());
        status = Failure;
      }
    }
    for (std::int32_t code = 0;; ++code) {
      const std::optional<GraphicPlace> place = GraphicPlaceOf(code);
      if (!place) break;
      if (readable.count(place->file) == 0) continue;
      try {
        const RgbaPicture picture = pictures->PictureAt(*place, code, game, true);
        const std::string path = request.folder + "/" + PictureFileName(code, GraphicEntry(entries, code));
        if (!WritePngOrReport(path, picture)) status = Failure;
      } catch (const PictureError& error) {
        ReportError(error.what());
        status = Failure;
      }
    }
    return status;
  }

  int Execute(const ProgramOptions& options, Output&) override { return WritePictures(request_, options); }

  PicturesRequest request_;
};

}  // namespace

std::unique_ptr<Command> DeclarePicturesCommand(CLI::App& program) {
  return std::make_unique<PicturesCommand>(program);
}

}  // namespace kelvorn::cli
