#pragma once
// Runs a program with a pseudo-terminal as its standard input, output and error, as a shell in a
// terminal window runs it, and collects all it wrote to the terminal.

#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

struct TerminalRun {
  int status = -1;    // the exit status, or -1 when the program did not exit by itself
  std::string shown;  // standard output and error as they reached the terminal
};

// Whether a pseudo-terminal can be had here: a root without /dev/pts mounted has none.
inline bool PseudoTerminalsAvailable() {
  int terminal = -1;
  int program = -1;
  const bool opened = ::openpty(&terminal, &program, nullptr, nullptr, nullptr) == 0;
  if (opened) {
    ::close(terminal);
    ::close(program);
  }
  return opened;
}

// `environment` holds NAME=VALUE settings added to the program's environment.
inline TerminalRun RunProgramOnTerminal(const std::string& program, const std::vector<std::string>& arguments,
                                        const std::string& folder, const std::vector<std::string>& environment = {}) {
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  // Raw, so that the terminal passes the bytes as written and does not turn "\n" into "\r\n".
  struct termios raw {};
  ::cfmakeraw(&raw);
  int terminal = -1;
  const pid_t child = ::forkpty(&terminal, nullptr, &raw, nullptr);
  if (child == 0) {
    if (::chdir(folder.c_str()) != 0) ::_exit(127);
    for (const std::string& setting : environment) ::putenv(const_cast<char*>(setting.c_str()));
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  TerminalRun run;
  if (child < 0) return run;
  // Read while the program writes, so that it never waits for room; EIO once it has closed its side.
  char block[4096];
  for (ssize_t count; (count = ::read(terminal, block, sizeof block)) != 0;) {
    if (count > 0) {
      run.shown.append(block, static_cast<std::size_t>(count));
    } else if (errno != EINTR) {
      break;
    }
  }
  ::close(terminal);
  int status = 0;
  ::waitpid(child, &status, 0);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}
