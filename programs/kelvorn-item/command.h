#pragma once
// A command of kelvorn-item: the subcommand that declares its own options, and what it does once the
// command line is parsed. Each command sets itself up in its own file; main only registers them.

#include <CLI/CLI.hpp>

#include <functional>
#include <string>

#include "programs/kelvorn-item/output.h"

namespace kelvorn::cli {

// The options of the program itself, given before or after the command's name.
struct ProgramOptions {
  std::string catalogue;
  bool catalogueNamed = false;  // by --catalogue, rather than found where the editor looks
};

struct Command {
  CLI::App* app;
  // Returns the exit status. Files that fail are reported on standard error and the others still done.
  std::function<int(const ProgramOptions& options, Output& out)> run;
};

// Adds the command's subcommand to the program's and returns the command.
using CommandSetup = Command (*)(CLI::App& program);

}  // namespace kelvorn::cli
