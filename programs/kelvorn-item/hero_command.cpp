// hero: a save's hero and every item it carries: slot, cells, the name as the card's first line, and
// whether the item is the game file's whole record or rebuilt from the hero file's packed form.

#include <memory>

#include "heroes/hero.h"
#include "programs/kelvorn-item/commands.h"
#include "programs/kelvorn-item/exit_status.h"
#include "programs/kelvorn-item/hero_listing.h"
#include "programs/kelvorn-item/hero_save_option.h"
#include "programs/kelvorn-item/report.h"

namespace kelvorn::cli {

namespace {

struct HeroRequest {
  std::string save;
  bool json = false;
  ComputerNameOption computer;
};

int PrintHero(const HeroRequest& request, Output& out) {
  const std::optional<HeroSave> save = OpenSaveOrReport(request.save, request.computer);
  if (!save) return Failure;
  try {
    const Hero hero = ReadHero(*save);
    if (request.json) {
      out << HeroJsonText(*save, hero);
    } else {
      PrintHeroText(*save, hero, out);
    }
  } catch (const UserError& error) {
    ReportFileError(request.save, error.what());
    return Failure;
  }
  return Success;
}

}  // namespace

Command SetupHeroCommand(CLI::App& program) {
  auto request = std::make_shared<HeroRequest>();
  CLI::App* hero = program.add_subcommand(
      "hero", "A save's hero and every item it carries: slot, cells, name, and which file holds it");
  hero->add_option("SAVE", request->save, "The save: single_N.sv, single_N.hsv, multi_N.sv or hrinfo_N.drv")
      ->type_name("")
      ->required();
  hero->add_flag("--json", request->json, "One JSON document");
  AddComputerNameOption(*hero, request->computer);
  return {hero, [request](const ProgramOptions&, Output& out) { return PrintHero(*request, out); }};
}

}  // namespace kelvorn::cli
