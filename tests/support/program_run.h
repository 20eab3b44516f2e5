#pragma once
// Runs a program as a process, in a folder, and collects what it printed on each output stream, its
// exit status and its peak memory.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

struct ProgramRun {
  int status = -1;  // the exit status, or -1 when the program did not exit by itself
  std::string out;
  std::string err;
  long peakKilobytes = 0;
};

namespace program_run_detail {

inline std::string ReadAll(std::FILE* file) {
  std::rewind(file);
  std::string text;
  char block[4096];
  for (std::size_t count; (count = std::fread(block, 1, sizeof block, file)) > 0;) text.append(block, count);
  std::fclose(file);
  return text;
}

}  // namespace program_run_detail

// `environment` holds NAME=VALUE settings added to the program's environment, and NAME alone for a
// variable taken out of it; `input` is all the program finds on its standard input.
inline ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                             const std::string& folder, const std::vector<std::string>& environment = {},
                             const std::string& input = {}) {
  // Unnamed files rather than pipes, so that a program that prints a great deal never waits for us.
  std::FILE* in = std::tmpfile();
  std::fwrite(input.data(), 1, input.size(), in);
  std::fflush(in);
  std::rewind(in);
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  const pid_t child = ::fork();
  if (child == 0) {
    if (::chdir(folder.c_str()) != 0 || ::dup2(::fileno(in), STDIN_FILENO) < 0 ||
        ::dup2(::fileno(out), STDOUT_FILENO) < 0 || ::dup2(::fileno(err), STDERR_FILENO) < 0) {
      ::_exit(127);
    }
    for (const std::string& setting : environment) {
      if (setting.find('=') == std::string::npos) {
        ::unsetenv(setting.c_str());
      } else {
        ::putenv(const_cast<char*>(setting.c_str()));
      }
    }
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  int status = 0;
  struct rusage usage {};
  ::wait4(child, &status, 0, &usage);
  std::fclose(in);
  ProgramRun run;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = program_run_detail::ReadAll(out);
  run.err = program_run_detail::ReadAll(err);
  run.peakKilobytes = usage.ru_maxrss;
  return run;
}
