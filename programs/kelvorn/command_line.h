#pragma once
// The editor's command line, read before any window system is asked for, so that --help, --version
// and a wrong command line answer on a terminal without a display.

#include <optional>
#include <string>

struct CommandLine {
  std::optional<std::string> itemFile;   // to load at start, in the file-name encoding
  std::optional<std::string> gameFiles;  // --game-files: the only place looked in for pictures, this run
};

// What the command line asks for. --help and --version print their text and end the program with 0, a
// wrong command line ends it with 2 (a usage error), as the command-line conventions have it. Call it
// before the QApplication exists.
CommandLine ReadCommandLine(int argc, char* argv[]);
