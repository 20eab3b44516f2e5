#include "programs/kelvorn-item/command.h"

#include "programs/kelvorn-item/command_errors.h"
#include "programs/kelvorn-item/report.h"

namespace kelvorn::cli {

int RunCommand(const Command& command, const ProgramOptions& options, Output& out) {
  if (options.catalogue && !command.takesCatalogue) {
    throw UsageError(OptionNotTakenError(CatalogueOption, command.app->get_name()));
  }
  return command.run(options, out);
}

}  // namespace kelvorn::cli
