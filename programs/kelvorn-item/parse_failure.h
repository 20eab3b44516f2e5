#pragma once
// What the program does when CLI11 stops parsing: print the help or the version it was asked for, or
// report the usage error the way every other message is reported.

#include <CLI/CLI.hpp>

namespace kelvorn::cli {

// Returns the exit status: Success for the help and the version, Failure when standard output cannot
// take them (a full disk, a closed pipe), UsageFailure for a wrong command line.
int ExitForParseFailure(CLI::App& program, const CLI::ParseError& error);

}  // namespace kelvorn::cli
