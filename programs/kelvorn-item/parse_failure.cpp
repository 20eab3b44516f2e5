#include "programs/kelvorn-item/parse_failure.h"

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "programs/kelvorn-item/command_errors.h"
#include "programs/kelvorn-item/exit_status.h"
#include "programs/kelvorn-item/output.h"
#include "programs/kelvorn-item/report.h"

namespace kelvorn::cli {

namespace {

constexpr char helpHint[] = "Run with --help for more information.\n";

// CLI11 says only that a command is missing when the first word is none: name the word instead.
std::string UsageText(CLI::App& program, const CLI::ParseError& error) {
  const std::vector<std::string> extra = program.remaining();
  if (!program.get_subcommands().empty() || extra.empty()) return error.what();
  if (extra.front().rfind('-', 0) == 0) return CLI::ExtrasError(extra).what();
  std::vector<std::string> commands;
  for (const CLI::App* command : program.get_subcommands({})) commands.push_back(command->get_name());
  return UnknownCommandError(extra.front(), commands).what();
}

}  // namespace

int ExitForParseFailure(CLI::App& program, const CLI::ParseError& error) {
  if (error.get_exit_code() != static_cast<int>(CLI::ExitCodes::Success)) {
    ReportError(UsageText(program, error));
    std::fputs(helpHint, stderr);
    return UsageFailure;
  }
  // Through Output, whose failures are seen: std::cout would lose them.
  std::ostringstream printed;
  program.exit(error, printed, printed);
  Output out;
  out << printed.str();
  if (!out.Flush()) {
    ReportOutputFailure(out);
    return Failure;
  }
  return Success;
}

}  // namespace kelvorn::cli
