#include "programs/kelvorn-item/run_program.h"

#include "catalogue/catalogue.h"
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
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return ExitForParseFailure(app, error);
  }

  ProgramOptions options;
  if (program.catalogueGiven->count() > 0) options.catalogue = program.catalogue;
  SilenceNotes(program.quiet);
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

}  // namespace kelvorn::cli
