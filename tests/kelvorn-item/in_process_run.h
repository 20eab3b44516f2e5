#pragma once
// kelvorn-item run in the test's own process, in the test's folder, with what it writes to standard
// output and standard error caught as a process run's would be.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "programs/kelvorn-item/run_program.h"
#include "support/program_run.h"

namespace kelvorn {

namespace in_process {

inline std::string TextOf(std::FILE* file) {
  std::string text;
  std::rewind(file);
  char block[4096];
  for (std::size_t count; (count = std::fread(block, 1, sizeof block, file)) > 0;) text.append(block, count);
  std::fclose(file);
  return text;
}

inline void FlushAll() {
  std::cout.flush();
  std::cerr.flush();
  std::fflush(stdout);
  std::fflush(stderr);
}

}  // namespace in_process

inline ProgramRun RunInProcess(const std::vector<std::string>& arguments, const std::string& folder) {
  std::vector<std::string> words{"kelvorn-item"};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  in_process::FlushAll();
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  const int savedOut = ::dup(STDOUT_FILENO), savedErr = ::dup(STDERR_FILENO);
  ::dup2(::fileno(out), STDOUT_FILENO);
  ::dup2(::fileno(err), STDERR_FILENO);
  char* before = ::getcwd(nullptr, 0);
  ProgramRun run;
  if (::chdir(folder.c_str()) == 0) {
    run.status = cli::RunKelvornItem(static_cast<int>(words.size()), argv.data());
    in_process::FlushAll();
    if (::chdir(before) != 0) std::abort();  // the tests after it would run elsewhere
  } else {
    run.status = -1;
  }
  std::free(before);
  ::dup2(savedOut, STDOUT_FILENO);
  ::dup2(savedErr, STDERR_FILENO);
  ::close(savedOut);
  ::close(savedErr);
  run.out = in_process::TextOf(out);
  run.err = in_process::TextOf(err);
  return run;
}

}  // namespace kelvorn
