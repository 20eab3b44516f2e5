// hero: a save's hero and every item it carries: slot, cells, the name as the card's first line, and
// whether the item is the game file's whole record or rebuilt from the hero file's packed form.

#include <memory>

#include "heroes/hero.h"
#include "programs/kelvorn-item/declared_commands.h"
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

class HeroCommand : public Command {
 public:
  explicit HeroCommand(CLI::App& program)
      : Command(program, "hero",
                "A save's hero and every item it carries: slot, cells, name, and which file holds it") {
    CLI::App& hero = Subcommand();
    hero.add_option("SAVE", request_.save, "The save: single_N.sv, single_N.hsv, multi_N.sv or hrinfo_N.drv")
        ->type_name("")
        ->required();
    hero.add_flag("--json", request_.json, "One JSON document");
    AddComputerNameOption(hero, request_.computer);
  }

 private:
  int PrintHero(const HeroRequest& request, Output& out) {
    const std::optional<HeroSave> save = OpenSave(request.save, request.computer);
    if (!save) return Failure;
    Reporting(request.save, [&] {
      const Hero hero = ReadHero(*save);
      if (request.json) {
        out << HeroJsonText(*save, hero);
      } else {
        PrintHeroText(*save, hero, out);
      }
    });
    return Success;
  }

  int Execute(const ProgramOptions&, Output& out) override { return PrintHero(request_, out); }

  HeroRequest request_;
};

}  // namespace

std::unique_ptr<Command> DeclareHeroCommand(CLI::App& program) { return std::make_unique<HeroCommand>(program); }

}  // namespace kelvorn::cli
