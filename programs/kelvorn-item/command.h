#pragma once
// A command of kelvorn-item: the subcommand that declares its own options, and what it does once the
// command line is parsed. Each command sets itself up in its own file; main only registers them.

#include <CLI/CLI.hpp>

#include <functional>
#include <optional>
#include <string>

#include "programs/kelvorn-item/output.h"

namespace kelvorn::cli {

// The options of the program itself, given before or after the command's name.
struct ProgramOptions {
  std::optional<std::string> catalogue;  // --catalogue, none when not given
};

struct Command {
  CLI::App* app;
  // Returns the exit status. Files that fail are reported on standard error and the others still done.
  std::function<int(const ProgramOptions& options, Output& out)> run;
  // Whether the command prints catalogue entries, and so takes --catalogue; the others refuse it.
  bool takesCatalogue = false;
  // Whether the command answers a question (diff, check), so that any trouble, also output that
  // cannot be written, is Trouble and not the answer "no".
  bool answers = false;
};

// Adds the command's subcommand to the program's and returns the command.
using CommandSetup = Command (*)(CLI::App& program);

// The name of the program's catalogue option.
inline constexpr char CatalogueOption[] = "--catalogue";

// Runs the command with the program's options, refusing those it does not take (UsageError).
int RunCommand(const Command& command, const ProgramOptions& options, Output& out);

}  // namespace kelvorn::cli
