#include "programs/kelvorn-item/command.h"

#include "programs/kelvorn-item/command_errors.h"
#include "programs/kelvorn-item/report.h"

namespace kelvorn::cli {

int RunCommand(const Command& command, const ProgramOptions& options, Output& out) {
  if (options.catalogue && !command.takesCatalogue) {
    throw UsageError(OptionNotTakenError(CatalogueOption, command.app->get_name()));
  }
  // An empty argument, from an empty variable in a script, names nothing: a mistake of the command
  // line, whatever the argument is for.
  for (const CLI::Option* option : command.app->get_options()) {
    if (!option->get_positional()) continue;
    for (const std::string& given : option->results()) {
      if (given.empty()) throw UsageError(EmptyArgumentError(option->get_name()));
    }
  }
  return command.run(options, out);
}

}  // namespace kelvorn::cli
