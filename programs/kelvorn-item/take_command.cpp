// take: one item of a save's hero as an item file: the game's bytes of it after a header of zeros,
// which no game structure holds, in the file type of the hero's game.

#include <memory>

#include "heroes/hero.h"
#include "items/item_files.h"
#include "programs/kelvorn-item/declared_commands.h"
#include "programs/kelvorn-item/exit_status.h"
#include "programs/kelvorn-item/hero_save_option.h"
#include "programs/kelvorn-item/item_file.h"
#include "programs/kelvorn-item/report.h"

namespace kelvorn::cli {

namespace {

struct TakeRequest {
  std::string save;
  std::string slot;
  std::string out;
  ComputerNameOption computer;
};

// Builds the message without throwing it. TakeItem wraps it in a UsageError, because a wrong place
// name is a mistake in the command line and not in the save.
UserError NotASlotError(const std::string& slot) {
  return UserError("'" + slot + "' is not a place of a hero's; the places are " + SlotNamesText());
}

class TakeCommand : public Command {
 public:
  explicit TakeCommand(CLI::App& program)
      : Command(program, "take",
                "One item of a save's hero as an item file: .itm for a Diablo hero, .hif for a Hellfire one") {
    CLI::App& take = Subcommand();
    take.add_option("SAVE", request_.save, "The save")->type_name("")->required();
    take.add_option("SLOT", request_.slot,
                    "head, left-ring, right-ring, amulet, left-hand, right-hand, chest, "
                    "inv1..inv40 or belt1..belt8")
        ->type_name("")
        ->required();
    take.add_option("-o,--output", request_.out, "The item file to write")->type_name("OUT")->required();
    AddComputerNameOption(take, request_.computer);
  }

 private:
  // Checks the place's name before it opens the save, so a mistyped SLOT is told without reading
  // any file. The item's record then goes from the hero to the output file.
  int TakeItem(const TakeRequest& request) {
    const std::optional<HeroSlot> slot = SlotOfName(request.slot);
    if (!slot) throw UsageError(NotASlotError(request.slot));
    const std::optional<HeroSave> save = OpenSave(request.save, request.computer);
    if (!save) return Failure;
    // A return inside the lambda below leaves just the lambda, so a refused output reaches the
    // caller through this variable, which the lambda holds by reference.
    int status = Success;
    // The item file's own errors too are told as the save's.
    Reporting(request.save, [&] {
      const Hero hero = ReadHero(*save);
      const HeroItem* item = ItemAt(hero, *slot);
      // A place that exists but is empty ends here, before the output file is looked at. Thrown
      // inside Reporting, the error is told with the save's name.
      if (item == nullptr) throw UserError("its hero has no item at " + SlotName(*slot));
      // Asked before the write, with the hero's game as the format: when the output does not take
      // the item, WriteRecordFile is not reached and the command ends with UsageFailure.
      if (!OutputTakes({request.out, hero.game, item->record, {}}, request.out)) {
        status = UsageFailure;
        return;
      }
      WriteRecordFile(request.out, item->record);
      // An item without a full record had to be unpacked, and the user is told after the write.
      // With notRebuilt empty the note for inv3 reads "inv3 comes from the hero file's packed
      // form, rebuilt as the game rebuilds it"; otherwise it names what was not rebuilt.
      if (!item->fullRecord) {
        ReportFileNote(request.save, SlotName(*slot) + " comes from the hero file's packed form" +
                                         (item->notRebuilt.empty() ? ", rebuilt as the game rebuilds it"
                                                                   : ", not rebuilt here: " + item->notRebuilt));
      }
    });
    return status;
  }

  int Execute(const ProgramOptions&, Output&) override { return TakeItem(request_); }

  TakeRequest request_;
};

}  // namespace

std::unique_ptr<Command> DeclareTakeCommand(CLI::App& program) { return std::make_unique<TakeCommand>(program); }

}  // namespace kelvorn::cli
