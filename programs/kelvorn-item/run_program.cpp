/*
 * Parses the command line, runs the command it names with one shared Output, and turns the way
 * that ended into an exit status. Text still held by Output is flushed last, so a failed write can
 * override the command's own status.
 */
#include "programs/kelvorn-item/run_program.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "programs/kelvorn-item/command_errors.h"
#include "programs/kelvorn-item/declared_program.h"
#include "programs/kelvorn-item/exit_status.h"
#include "programs/kelvorn-item/parse_failure.h"
#include "programs/kelvorn-item/report.h"

namespace kelvorn::cli {

int RunKelvornItem(int argc, char** argv) {
  // Each run starts with no catalogue, as the program does, also when it runs again in one process.
  Catalogue.clear();
  SectionMarks = {};
  DeclaredProgram program;
  CLI::App& app = program.app;

  // "help" and "help COMMAND", as git and most tools take them: the program's help, or the command's.
  std::vector<char*> words(argv, argv + argc);
  // An array that can be changed, as argv's words can, and declared out here because words points
  // to it until the parse is over.
  char helpOption[] = "--help";
  // "help put" is parsed as "put --help", and "help" alone as "--help".
  if (argc >= 2 && std::string_view(argv[1]) == "help") {
    words.assign({argv[0]});
    if (argc >= 3) {
      const std::string command = argv[2];
      std::vector<std::string> names;
      for (const CLI::App* subcommand : app.get_subcommands({})) names.push_back(subcommand->get_name());
      if (std::find(names.begin(), names.end(), command) == names.end()) {
        ReportError(UnknownCommandError(command, names).what());
        return UsageFailure;
      }
      words.push_back(argv[2]);
    }
    words.push_back(helpOption);
  }
  try {
    // CLI11 also throws for --help, so not every ParseError is a mistake.
    app.parse(static_cast<int>(words.size()), words.data());
  } catch (const CLI::ParseError& error) {
    return ExitForParseFailure(app, error);
  }

  ProgramOptions options;
  // Tests whether the option was given, not whether its text is empty.
  if (program.catalogueGiven->count() > 0) options.catalogue = program.catalogue;
  SilenceNotes(program.quiet);
  Output out;
  int status = Success;
  bool answers = false;
  try {
    for (const std::unique_ptr<Command>& command : program.commands) {
      if (!command->App().parsed()) continue;
      // Kept outside the loop, because the status for a failed flush below depends on it.
      answers = command->Answers();
      status = command->Run(options, out);
    }
  } catch (const UsageError& error) {
    // Sends what was printed so far ahead of the message.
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

}  // namespace kelvorn::cli
