// put: an item file into a single-player hero's inventory or belt, as the game would hold it after
// the hero picked it up; the save is read again just before it is replaced, and the old one kept.

#include <memory>

#include "cards/item_card.h"
#include "heroes/hero_put.h"
#include "heroes/save_writing.h"
#include "programs/kelvorn-item/declared_commands.h"
#include "programs/kelvorn-item/exit_status.h"
#include "programs/kelvorn-item/hero_save_option.h"
#include "programs/kelvorn-item/item_file.h"
#include "programs/kelvorn-item/report.h"
#include "programs/kelvorn-item/terminal_text.h"

namespace kelvorn::cli {

namespace {

struct PutRequest {
  std::string save;
  std::string place;
  std::string item;
  bool dryRun = false;
  ComputerNameOption computer;
};

// Returned and not thrown, so that Put can wrap it in the UsageError that RunKelvornItem catches.
UserError NotAPlaceError(const std::string& place) {
  return UserError("'" + place + "' is not a place to put an item; the places are " + SlotNamesText());
}

class PutCommand : public Command {
 public:
  explicit PutCommand(CLI::App& program)
      : Command(program, "put", "An item file into a single-player hero's inventory or belt; close the game first") {
    CLI::App& put = Subcommand();
    put.add_option("SAVE", request_.save, "The save: single_N.sv or single_N.hsv")->type_name("")->required();
    // Taken as plain text: CLI11 checks only that it is there, and Put turns it into a PutPlace.
    put.add_option("SLOT", request_.place,
                   "inventory (the first free place), inv@COL,ROW (the item's bottom-left "
                   "cell), inv1..inv40 (over that item) or belt1..belt8")
        ->type_name("")
        ->required();
    put.add_option("ITEM", request_.item, "The item file: .itm for a Diablo hero, .hif for a Hellfire one")
        ->type_name("")
        ->required();
    put.add_flag("--dry-run", request_.dryRun, "Says where the item would go, and writes nothing");
    AddComputerNameOption(put, request_.computer);
  }

 private:
  int Put(const PutRequest& request, Output& out) {
    const std::optional<PutPlace> place = PutPlaceOfName(request.place);
    // Thrown before the item or the save is opened, so a mistyped place ends the program with
    // UsageFailure whatever state the files are in.
    if (!place) throw UsageError(NotAPlaceError(request.place));
    std::optional<ItemFile> item = ReadItem(request.item);
    if (!item) return Failure;
    const std::optional<HeroSave> save = OpenSave(request.save, request.computer);
    if (!save) return Failure;
    Reporting(request.save, [&] {
      // Done for a dry run as well, so the place that it names is worked out the same way as for a
      // real put. The result carries the new archive, the place taken and whether the hero can use
      // the item.
      const PutResult result = PutItem(*save, *place, item->bytes, item->format);
      // The name comes from the item's own record, so it is made printable before it reaches the
      // terminal, as the paths below are.
      const std::string name = PrintableRecordText(BuildItemCard(item->View()).name.text);
      // The two branches differ in ReplaceSave alone: a dry run has the new archive in hand and
      // leaves it unwritten.
      if (request.dryRun) {
        out << PrintableUtf8Text(request.save) << ": would put " << name << " into " << PlaceText(result) << '\n';
      } else {
        // Given both the archive that the put was worked out from and the new one, since the save
        // is read again before it is replaced. It returns the name of the kept copy, which the
        // next line tells the user.
        const std::string copy = ReplaceSave(request.save, save->archive.Bytes(), result.archive);
        out << PrintableUtf8Text(request.save) << ": put " << name << " into " << PlaceText(result)
            << "; the old save is kept as " << PrintableUtf8Text(copy) << '\n';
      }
      // An item the hero cannot use yet is still put, so this is a note and no failure. It is told
      // after a dry run too, and --quiet silences it.
      if (!result.usable) {
        ReportFileNote(request.save,
                       "the hero's strength, magic or dexterity is below what the item needs: the game "
                       "draws it red until they are enough");
      }
    });
    return Success;
  }

  int Execute(const ProgramOptions&, Output& out) override { return Put(request_, out); }

  // Filled by CLI11 through the references taken in the constructor, and read only when Execute
  // runs after the parse.
  PutRequest request_;
};

}  // namespace

// The heap keeps the command at one address, which those references rely on when the pointer is
// handed on.
std::unique_ptr<Command> DeclarePutCommand(CLI::App& program) { return std::make_unique<PutCommand>(program); }

}  // namespace kelvorn::cli
