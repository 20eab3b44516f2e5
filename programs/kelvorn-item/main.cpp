// kelvorn-item: the item files of the editor from the shell, one command per job.

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#endif

#include <CLI/CLI.hpp>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "programs/kelvorn-item/commands.h"
#include "programs/kelvorn-item/exit_status.h"
#include "programs/kelvorn-item/parse_failure.h"
#include "programs/kelvorn-item/report.h"

using namespace kelvorn::cli;

namespace {

// One line per command, in the order of the program's help.
constexpr CommandSetup commandSetups[] = {
    SetupShowCommand,
    SetupCardCommand,
    SetupGetCommand,
    SetupSetCommand,
    SetupApplyCommand,
    SetupConvertCommand,
    SetupDiffCommand,
    SetupCheckCommand,
    SetupFieldsCommand,
    SetupPictureCommand,
    SetupPicturesCommand,
    SetupNewCommand,
    SetupRebuildCommand,
    SetupBasesCommand,
    SetupAffixesCommand,
    SetupUniquesCommand,
    SetupSpellsCommand,
    SetupOilsCommand,
    SetupHeroesCommand,
    SetupHeroCommand,
    SetupTakeCommand,
    SetupPutCommand,
};

constexpr char footer[] = "Field names are those of `kelvorn-item fields`, in any case. See kelvorn-item(1).";

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  // Item files and pictures travel through the standard streams as bytes, and the texts are UTF-8,
  // as the manifest makes the arguments.
  for (std::FILE* stream : {stdin, stdout, stderr}) ::_setmode(::_fileno(stream), _O_BINARY);
  ::SetConsoleOutputCP(CP_UTF8);
#endif
  CLI::App app(
      "Shows, changes, converts, compares and checks Diablo (.itm) and Hellfire (.hif) item files, prints their "
      "item cards, draws their pictures from the game's own files, makes items as the game makes them, and "
      "rebuilds them from their seeds as the game does, and takes items out of the game's heroes and puts them "
      "back in.",
      "kelvorn-item");
  app.set_version_flag("--version", "kelvorn-item " KELVORN_VERSION);
  app.require_subcommand(1);
  app.fallthrough();
  app.footer(footer);
  std::string catalogue;
  const CLI::Option* catalogueGiven =
      app.add_option(CatalogueOption, catalogue, "The catalogue whose entries show and card print")
          ->type_name("PATH");
  bool quiet = false;
  app.add_flag("-q,--quiet", quiet, "Prints no notes on standard error, only errors; the exit status stays the same");
  std::vector<Command> commands;
  for (const CommandSetup setup : commandSetups) commands.push_back(setup(app));

  // "help" and "help COMMAND", as git and most tools take them: the program's help, or the command's.
  std::vector<char*> words(argv, argv + argc);
  char helpOption[] = "--help";
  if (argc >= 2 && std::string_view(argv[1]) == "help") {
    words.assign({argv[0]});
    if (argc >= 3) {
      const std::string command = argv[2];
      std::vector<std::string> names;
      for (const CLI::App* subcommand : app.get_subcommands({})) names.push_back(subcommand->get_name());
      if (std::find(names.begin(), names.end(), command) == names.end()) {
        ReportError(kelvorn::UnknownCommandError(command, names).what());
        return UsageFailure;
      }
      words.push_back(argv[2]);
    }
    words.push_back(helpOption);
  }
  try {
    app.parse(static_cast<int>(words.size()), words.data());
  } catch (const CLI::ParseError& error) {
    return ExitForParseFailure(app, error);
  }

  ProgramOptions options;
  if (catalogueGiven->count() > 0) options.catalogue = catalogue;
  if (quiet) SilenceNotes();
  Output out;
  int status = Success;
  bool answers = false;
  try {
    for (const Command& command : commands) {
      if (!command.app->parsed()) continue;
      answers = command.answers;
      status = RunCommand(command, options, out);
    }
  } catch (const UsageError& error) {
    out.Flush();
    ReportError(error.what());
    return UsageFailure;
  }
  if (!out.Flush()) {
    ReportOutputFailure(out);
    return answers ? static_cast<int>(Trouble) : static_cast<int>(Failure);
  }
  return status;
}
