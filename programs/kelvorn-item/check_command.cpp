// check: would each item come back byte for byte from the main window, loaded and saved unchanged?
// With --game: would it come back unchanged from the game's rebuild from its seed?

#include <memory>

#include "game/item_rebuild.h"
#include "items/unchanged_trip.h"
#include "items/user_errors.h"
#include "programs/kelvorn-item/command_errors.h"
#include "programs/kelvorn-item/declared_commands.h"
#include "programs/kelvorn-item/exit_status.h"
#include "programs/kelvorn-item/field_display.h"
#include "programs/kelvorn-item/file_status.h"
#include "programs/kelvorn-item/item_file.h"
#include "programs/kelvorn-item/terminal_text.h"

namespace kelvorn::cli {

namespace {

// 1 when an item would change; 2 when a file could not be read, which outweighs any item that would.
class CheckCommand : public Command {
 public:
  explicit CheckCommand(CLI::App& program)
      : Command(program, "check",
                "Names every field an unchanged trip through the editor would change; exit 1 when any would, 2 on "
                "trouble",
                CommandKind::Answers) {
    CLI::App& check = Subcommand();
    CLI::Option* game =
        check.add_flag("--game", game_, "Names every field the game's rebuild from the seed would change instead");
    check.add_flag("--single-player", singlePlayer_, "With --game: as a new single-player game rebuilds")->needs(game);
    check.add_option("FILE", files_, "Item files")->type_name("")->required();
  }

 private:
  int Execute(const ProgramOptions&, Output& out) override {
    bool changes = false;
    for (const std::string& path : files_) {
      std::optional<ItemFile> item = ReadItem(path);
      if (!item) continue;
      if (game_ ? CheckRebuild(*item, out) : CheckTrip(*item, out)) changes = true;
    }
    return changes ? AnswerNo : AnswerYes;
  }

  // Whether the item would change.
  static bool CheckTrip(ItemFile& item, Output& out) {
    bool changes = false;
    const std::string shownPath = PrintableUtf8Text(item.path);
    // A save writes the record alone, so a file of any other size comes back as another file.
    const auto size = FileSizeOf(item.path);
    if (size && *size != RecordSize) {
      out << shownPath << ": " << FileSizeChangeText(*size) << '\n';
      changes = true;
    }
    for (const TripChange& change : UnchangedTripChanges(item.View())) {
      out << shownPath << ": " << FieldOf(change.field).name << ": " << TripChangeText(change.reason) << '\n';
      changes = true;
    }
    return changes;
  }

  // An item of a kind that is not rebuilt here is named as such and changes nothing.
  bool CheckRebuild(ItemFile& item, Output& out) const {
    bool changed = false;
    const std::string shownPath = PrintableUtf8Text(item.path);
    const RecordView now = item.View();
    RebuiltItem rebuilt = RebuildItem(now, singlePlayer_ ? Players::Single : Players::Multi);
    if (!rebuilt.rebuilt) {
      out << shownPath << ": not rebuilt here: " << rebuilt.notRebuiltReason << '\n';
      return false;
    }
    const RecordView after(rebuilt.bytes, item.format);
    for (const FieldChange& change : RebuildChanges(now, rebuilt)) {
      out << shownPath << ": " << ChangeLine(change.field, now, after);
      if (!change.reason.empty()) out << " (" << change.reason << ')';
      out << '\n';
      changed = true;
    }
    return changed;
  }

  std::vector<std::string> files_;
  bool game_ = false;
  bool singlePlayer_ = false;
};

}  // namespace

std::unique_ptr<Command> DeclareCheckCommand(CLI::App& program) { return std::make_unique<CheckCommand>(program); }

}  // namespace kelvorn::cli
