// kelvorn-item: the item files of the editor from the shell, one command per job.

#include <CLI/CLI.hpp>

#include "files/file_errors.h"
#include "programs/kelvorn-item/commands.h"
#include "programs/kelvorn-item/default_catalogue.h"
#include "programs/kelvorn-item/exit_status.h"
#include "programs/kelvorn-item/report.h"

using namespace kelvorn::cli;

namespace {

// One line per command, in the order of the program's help.
constexpr CommandSetup commandSetups[] = {
    SetupShowCommand,
    SetupCardCommand,
    SetupGetCommand,
    SetupSetCommand,
    SetupConvertCommand,
    SetupDiffCommand,
    SetupCheckCommand,
    SetupFieldsCommand,
    SetupNewCommand,
    SetupRebuildCommand,
    SetupBasesCommand,
    SetupAffixesCommand,
    SetupUniquesCommand,
};

constexpr char footer[] = "Field names are those of `kelvorn-item fields`, in any case. See kelvorn-item(1).";

}  // namespace

int main(int argc, char** argv) {
  CLI::App app(
      "Shows, changes, converts, compares and checks Diablo (.itm) and Hellfire (.hif) item files, prints their "
      "item cards, makes items as the game makes them, and rebuilds them from their seeds as the game does.",
      "kelvorn-item");
  app.set_version_flag("--version", "kelvorn-item " KELVORN_VERSION);
  app.require_subcommand(1);
  app.fallthrough();
  app.footer(footer);
  ProgramOptions options{DefaultCataloguePath()};
  app.add_option("--catalogue", options.catalogue, "The catalogue whose entries show prints")->type_name("PATH");
  std::vector<Command> commands;
  for (const CommandSetup setup : commandSetups) commands.push_back(setup(app));

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? Success : UsageFailure;
  }

  Output out;
  int status = Success;
  try {
    for (const Command& command : commands) {
      if (command.app->parsed()) status = command.run(options, out);
    }
  } catch (const UsageError& error) {
    out.Flush();
    ReportError(error.what());
    return UsageFailure;
  }
  if (!out.Flush()) {
    ReportError("standard output: " + std::string(kelvorn::FileError(out.ErrorNumber(), "").what()));
    return Failure;
  }
  return status;
}
