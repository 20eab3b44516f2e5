// check: would each item come back byte for byte from the main window, loaded and saved unchanged?
// With --game: would it come back unchanged from the game's rebuild from its seed?

#include <memory>

#include "game/item_rebuild.h"
#include "items/unchanged_trip.h"
#include "items/user_errors.h"
#include "programs/kelvorn-item/command_errors.h"
#include "programs/kelvorn-item/commands.h"
#include "programs/kelvorn-item/exit_status.h"
#include "programs/kelvorn-item/field_display.h"
#include "programs/kelvorn-item/file_status.h"
#include "programs/kelvorn-item/item_file.h"
#include "programs/kelvorn-item/terminal_text.h"

namespace kelvorn::cli {

namespace {

struct CheckRequest {
  std::vector<std::string> files;
  bool game = false;
  bool singlePlayer = false;
};

// A file that could not be read is trouble, which outweighs any item that would change.
int CheckItems(const std::vector<std::string>& files, Output& out) {
  bool trouble = false;
  bool changes = false;
  for (const std::string& path : files) {
    std::optional<ItemFile> item = ReadItemOrReport(path);
    if (!item) {
      trouble = true;
      continue;
    }
    const std::string shownPath = PrintableUtf8Text(path);
    // A save writes the record alone, so a file of any other size comes back as another file.
    const auto size = FileSizeOf(path);
    if (size && *size != RecordSize) {
      out << shownPath << ": " << FileSizeChangeText(*size) << '\n';
      changes = true;
    }
    for (const TripChange& change : UnchangedTripChanges(item->View())) {
      out << shownPath << ": " << FieldOf(change.field).name << ": " << TripChangeText(change.reason) << '\n';
      changes = true;
    }
  }
  return trouble ? Trouble : changes ? AnswerNo : AnswerYes;
}

// As CheckItems: 1 when an item would change, 2 when a file could not be read. An item of a kind
// that is not rebuilt here is named as such and changes nothing.
int CheckRebuilds(const CheckRequest& request, Output& out) {
  bool changed = false;
  bool trouble = false;
  const Players players = request.singlePlayer ? Players::Single : Players::Multi;
  for (const std::string& path : request.files) {
    std::optional<ItemFile> item = ReadItemOrReport(path);
    if (!item) {
      trouble = true;
      continue;
    }
    const std::string shownPath = PrintableUtf8Text(path);
    const RecordView now = item->View();
    RebuiltItem rebuilt = RebuildItem(now, players);
    if (!rebuilt.rebuilt) {
      out << shownPath << ": not rebuilt here: " << rebuilt.notRebuiltReason << '\n';
      continue;
    }
    const RecordView after(rebuilt.bytes, item->format);
    for (const FieldChange& change : RebuildChanges(now, rebuilt)) {
      out << shownPath << ": " << ChangeLine(change.field, now, after);
      if (!change.reason.empty()) out << " (" << change.reason << ')';
      out << '\n';
      changed = true;
    }
  }
  return trouble ? Trouble : changed ? AnswerNo : AnswerYes;
}

}  // namespace

Command SetupCheckCommand(CLI::App& program) {
  auto request = std::make_shared<CheckRequest>();
  CLI::App* check = program.add_subcommand(
      "check",
      "Names every field an unchanged trip through the editor would change; exit 1 when any would, 2 on trouble");
  CLI::Option* game = check->add_flag("--game", request->game,
                                      "Names every field the game's rebuild from the seed would change instead");
  check->add_flag("--single-player", request->singlePlayer, "With --game: as a new single-player game rebuilds")
      ->needs(game);
  check->add_option("FILE", request->files, "Item files")->type_name("")->required();
  return {check,
          [request](const ProgramOptions&, Output& out) {
            return request->game ? CheckRebuilds(*request, out) : CheckItems(request->files, out);
          },
          false, true};
}

}  // namespace kelvorn::cli
