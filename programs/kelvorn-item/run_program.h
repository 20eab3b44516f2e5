#pragma once
// kelvorn-item, run on its command line: parses it, runs the command, and returns the exit status.
// Its output goes to standard output and its messages to standard error; main only calls it, and the
// tests call it in their own process.

namespace kelvorn::cli {

int RunKelvornItem(int argc, char** argv);

}  // namespace kelvorn::cli
