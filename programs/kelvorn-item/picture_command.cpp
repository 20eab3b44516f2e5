// picture: the item's inventory picture from the player's own game files, as a PNG file: red when
// the item cannot be used, as the game draws it.

#include <memory>

#include "programs/kelvorn-item/declared_commands.h"
#include "programs/kelvorn-item/exit_status.h"
#include "programs/kelvorn-item/game_files_option.h"
#include "programs/kelvorn-item/item_file.h"
#include "programs/kelvorn-item/png_file.h"
#include "programs/kelvorn-item/report.h"
#include "pictures/picture_error.h"

namespace kelvorn::cli {

namespace {

struct PictureRequest {
  std::string file;
  std::string out;
  bool noTint = false;
  GameFilesOption gameFiles;
};

// The picture goes to standard output for "-o -".
constexpr char StandardOutput[] = "-";

class PictureCommand : public Command {
 public:
  // CLI11 keeps references to the members of request_ and fills them while it parses, so this
  // constructor only declares the options and reads none of them.
  explicit PictureCommand(CLI::App& program)
      : Command(program, "picture",
                "The item's inventory picture from the game's own files, as a PNG file; red when it cannot be used") {
    CLI::App& picture = Subcommand();
    picture.add_option("FILE", request_.file, "The item file")->type_name("")->required();
    picture.add_option("-o,--output", request_.out, "The PNG file to write, or - for standard output")
        ->type_name("OUT.png")
        ->required();
    picture.add_flag("--no-tint", request_.noTint, "The picture's own colours, also when the item cannot be used");
    AddGameFilesOption(picture, request_.gameFiles);
  }

 private:
  int WritePicture(const PictureRequest& request, Output& out) {
    // Tested before the item and the game files are read, so a folder named by -o is refused
    // before that work. "-" is no path and skips the test.
    if (request.out != StandardOutput && !CanWritePngTo(request.out)) return Failure;
    std::optional<ItemFile> item = ReadItem(request.file);
    if (!item) return Failure;
    std::optional<GamePictures> pictures = OpenGamePictures(request.gameFiles);
    if (!pictures) return Failure;
    const RecordView record = item->View();
    // With UseAllowed 0 and no --no-tint this is false and the picture comes out red; either
    // --no-tint or a UseAllowed other than 0 makes it true.
    const bool usable = request.noTint || record.Value(FieldId::UseAllowed) != 0;
    RgbaPicture picture;
    try {
      picture = pictures->Picture(record.Value(FieldId::Graphic), item->format, usable);
    } catch (const PictureError& error) {
      // Reported under the item's path, because the Graphic code that was looked up came from that
      // file.
      ReportFileError(item->path, error.what());
      return Failure;
    }
    if (request.out == StandardOutput) {
      // Success here does not yet mean that the bytes have left: Output may still hold them, and
      // it remembers a failed write. RunKelvornItem flushes it after Execute and changes the exit
      // status if that fails.
      out << PngBytes(picture);
      return Success;
    }
    return WritePngOrReport(request.out, picture) ? Success : Failure;
  }

  int Execute(const ProgramOptions&, Output& out) override { return WritePicture(request_, out); }

  PictureRequest request_;
};

}  // namespace

// Made on the heap, so request_ keeps its address from the declaration of the options until
// Execute reads what the parse stored there.
std::unique_ptr<Command> DeclarePictureCommand(CLI::App& program) { return std::make_unique<PictureCommand>(program); }

}  // namespace kelvorn::cli
