// take: one item of a save's hero as an item file: the game's bytes of it after a header of zeros,
// which no game structure holds, in the file type of the hero's game.

#include <memory>

#include "heroes/hero.h"
#include "items/item_files.h"
#include "programs/kelvorn-item/commands.h"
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

UserError NotASlotError(const std::string& slot) {
  return UserError("'" + slot + "' is not a place of a hero's; the places are " + SlotNamesText());
}

int TakeItem(const TakeRequest& request) {
  const std::optional<HeroSlot> slot = SlotOfName(request.slot);
  if (!slot) throw UsageError(NotASlotError(request.slot));
  const std::optional<HeroSave> save = OpenSaveOrReport(request.save, request.computer);
  if (!save) return Failure;
  try {
    const Hero hero = ReadHero(*save);
    const HeroItem* item = ItemAt(hero, *slot);
    if (item == nullptr) {
      ReportFileError(request.save, "its hero has no item at " + SlotName(*slot));
      return Failure;
    }
    if (!OutputTakes({request.out, hero.game, item->record, {}}, request.out)) return UsageFailure;
    WriteRecordFile(request.out, item->record);
    if (!item->fullRecord) {
      ReportFileNote(request.save, SlotName(*slot) + " comes from the hero file's packed form" +
                                       (item->notRebuilt.empty() ? ", rebuilt as the game rebuilds it"
                                                                 : ", not rebuilt here: " + item->notRebuilt));
    }
  } catch (const UsageError&) {
    throw;
  } catch (const UserError& error) {
    ReportFileError(request.save, error.what());
    return Failure;
  }
  return Success;
}

}  // namespace

Command SetupTakeCommand(CLI::App& program) {
  auto request = std::make_shared<TakeRequest>();
  CLI::App* take = program.add_subcommand(
      "take", "One item of a save's hero as an item file: .itm for a Diablo hero, .hif for a Hellfire one");
  take->add_option("SAVE", request->save, "The save")->type_name("")->required();
  take->add_option("SLOT", request->slot,
                   "head, left-ring, right-ring, amulet, left-hand, right-hand, chest, "
                   "inv1..inv40 or belt1..belt8")
      ->type_name("")
      ->required();
  take->add_option("-o,--output", request->out, "The item file to write")->type_name("OUT")->required();
  AddComputerNameOption(*take, request->computer);
  return {take, [request](const ProgramOptions&, Output&) { return TakeItem(*request); }};
}

}  // namespace kelvorn::cli
