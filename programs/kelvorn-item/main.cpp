// kelvorn-item: the item files of the editor from the shell, one command per job.

#include <CLI/CLI.hpp>

#include "programs/kelvorn-item/declared_program.h"
#include "programs/kelvorn-item/exit_status.h"
#include "programs/kelvorn-item/parse_failure.h"
#include "programs/kelvorn-item/report.h"

using namespace kelvorn::cli;

int main(int argc, char** argv) {
  DeclaredProgram program;
  CLI::App& app = program.app;
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return ExitForParseFailure(app, error);
  }

  ProgramOptions options;
  if (program.catalogueGiven->count() > 0) options.catalogue = program.catalogue;
  if (program.quiet) SilenceNotes();
  Output out;
  int status = Success;
  try {
    for (const Command& command : program.commands) {
      if (command.app->parsed()) status = RunCommand(command, options, out);
    }
  } catch (const UsageError& error) {
    out.Flush();
    ReportError(error.what());
    return UsageFailure;
  }
  if (!out.Flush()) {
    ReportOutputFailure(out);
    return Failure;
  }
  return status;
}
