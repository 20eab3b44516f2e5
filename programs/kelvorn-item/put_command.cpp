// put: an item file into a single-player hero's inventory or belt, as the game would hold it after
// the hero picked it up; the save is read again just before it is replaced, and the old one kept.

#include <memory>

#include "cards/item_card.h"
#include "heroes/hero_put.h"
#include "heroes/save_writing.h"
#include "programs/kelvorn-item/commands.h"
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

UserError NotAPlaceError(const std::string& place) {
  return UserError("'" + place + "' is not a place to put an item; the places are " + SlotNamesText());
}

int Put(const PutRequest& request, Output& out) {
  const std::optional<PutPlace> place = PutPlaceOfName(request.place);
  if (!place) throw UsageError(NotAPlaceError(request.place));
  std::optional<ItemFile> item = ReadItemOrReport(request.item);
  if (!item) return Failure;
  const std::optional<HeroSave> save = OpenSaveOrReport(request.save, request.computer);
  if (!save) return Failure;
  try {
    const PutResult result = PutItem(*save, *place, item->bytes, item->format);
    const std::string name = PrintableRecordText(BuildItemCard(item->View()).name.text);
    if (request.dryRun) {
      out << PrintableUtf8Text(request.save) << ": would put " << name << " into " << PlaceText(result) << '\n';
    } else {
      const std::string copy = ReplaceSave(request.save, save->archive.Bytes(), result.archive);
      out << PrintableUtf8Text(request.save) << ": put " << name << " into " << PlaceText(result)
          << "; the old save is kept as " << PrintableUtf8Text(copy) << '\n';
    }
    if (!result.usable) {
      ReportFileNote(request.save,
                     "the hero's strength, magic or dexterity is below what the item needs: the game "
                     "draws it red until they are enough");
    }
  } catch (const UserError& error) {
    ReportFileError(request.save, error.what());
    return Failure;
  }
  return Success;
}

}  // namespace

Command SetupPutCommand(CLI::App& program) {
  auto request = std::make_shared<PutRequest>();
  CLI::App* put =
      program.add_subcommand("put", "An item file into a single-player hero's inventory or belt; close the game first");
  put->add_option("SAVE", request->save, "The save: single_N.sv or single_N.hsv")->type_name("")->required();
  put->add_option("SLOT", request->place,
                  "inventory (the first free place), inv@COL,ROW (the item's bottom-left "
                  "cell), inv1..inv40 (over that item) or belt1..belt8")
      ->type_name("")
      ->required();
  put->add_option("ITEM", request->item, "The item file: .itm for a Diablo hero, .hif for a Hellfire one")
      ->type_name("")
      ->required();
  put->add_flag("--dry-run", request->dryRun, "Says where the item would go, and writes nothing");
  AddComputerNameOption(*put, request->computer);
  return {put, [request](const ProgramOptions&, Output& out) { return Put(*request, out); }};
}

}  // namespace kelvorn::cli
