#pragma once
// The editor's command line, read before any window system is asked for, so that --help, --version
// and a wrong command line answer on a terminal without a display.

#include <optional>
#include <string>

// The item file named on the command line, if any, in the file-name encoding. --help and --version
// print their text and end the program with 0, a wrong command line ends it with 2 (a usage error),
// as the command-line conventions have it. Call it before the QApplication exists.
std::optional<std::string> ItemFileOfCommandLine(int argc, char* argv[]);
