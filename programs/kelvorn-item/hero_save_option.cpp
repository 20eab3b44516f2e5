/*
 * Binds --computer-name to a command and opens a save with the name it gives, else with this
 * machine's own, turning failures into reports and an empty result so that a caller can go on to
 * its next save.
 */
#include "programs/kelvorn-item/hero_save_option.h"

#include "heroes/save_kinds.h"
#include "heroes/save_refusals.h"
#include "programs/kelvorn-item/report.h"

namespace kelvorn::cli {

void AddComputerNameOption(CLI::App& command, ComputerNameOption& computer) {
  // The parser writes into `computer.name` while parsing, so `computer` must outlive that and stay
  // at its address.
  computer.option = command.add_option(
      "--computer-name", computer.name,
      "The name of the Windows computer that wrote a multiplayer Hellfire hero (or an old Diablo one), which the "
      "game encodes it with; by default this machine's host name in capitals");
  computer.option->type_name("NAME");
}

std::optional<HeroSave> OpenSaveOrReport(const std::string& path, const ComputerNameOption& computer) {
  const bool given = computer.option->count() > 0;
  const std::string name = given ? computer.name : ThisComputerName();
  try {
    return OpenHeroSave(path, name);
  } catch (const UndecodableSave& error) {
    ReportFileError(path, error.what());
    const std::optional<SaveKind> kind = SaveKindOfPath(path);
    // A single-player save, or a path that tells no kind, gets the error alone, without the name
    // tried.
    if (kind && !kind->singlePlayer) {
      ReportNote(given ? "the computer name tried is \"" + name + "\", as --computer-name gives it"
                       : "the computer name tried is \"" + name +
                             "\", this machine's host name; --computer-name NAME gives the Windows computer's");
    }
  } catch (const UserError& error) {
    ReportFileError(path, error.what());
  }
  return std::nullopt;
}

}  // namespace kelvorn::cli
