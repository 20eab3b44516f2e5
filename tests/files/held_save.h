#pragma once
// A program that saves (save_program, kelvorn-item) run in a process of its own with the fault
// library preloaded, held still at the step that `setting` names (KELVORN_WAIT_AT_RENAME,
// KELVORN_WAIT_AT_NAMING, KELVORN_WAIT_AT_FIRST_FILE_SYNC) while the test does what another program
// would do meanwhile, and then let go.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "fault_settings.h"

class HeldSave {
 public:
  // Starts `PROGRAM WORDS...`.
  HeldSave(const std::string& program, const std::string& setting, std::vector<std::string> words) {
    if (::pipe(toTest_) != 0 || ::pipe(toSave_) != 0 || errors_ == nullptr) return;
    std::vector<std::string> settings =
        WithFaultLibrary({setting + "=" + std::to_string(toTest_[1]) + "," + std::to_string(toSave_[0])});
    process_ = ::fork();
    if (process_ == 0) {
      if (::dup2(::fileno(errors_), STDERR_FILENO) < 0) ::_exit(127);
      for (std::string& entry : settings) ::putenv(entry.data());
      std::vector<char*> arguments{const_cast<char*>(program.c_str())};
      for (std::string& word : words) arguments.push_back(word.data());
      arguments.push_back(nullptr);
      ::execv(program.c_str(), arguments.data());
      ::_exit(127);
    }
    ::close(toTest_[1]);
    ::close(toSave_[0]);
  }
  HeldSave(const HeldSave&) = delete;
  HeldSave& operator=(const HeldSave&) = delete;
  ~HeldSave() {
    Release();
    if (errors_ != nullptr) std::fclose(errors_);
  }

  // Waits until the save is held at its step; false when it ended without reaching it.
  bool Reached() {
    char byte = 0;
    held_ = process_ > 0 && ::read(toTest_[0], &byte, 1) == 1;
    return held_;
  }

  // Lets a held save go on and waits for its end: its exit status, or -1 when it did not exit by
  // itself. A save that was never held has ended already.
  int Release() {
    if (process_ <= 0) return status_;
    const char byte = 0;
    if (held_ && ::write(toSave_[1], &byte, 1) != 1) held_ = false;
    ::close(toSave_[1]);
    ::close(toTest_[0]);
    int status = 0;
    ::waitpid(process_, &status, 0);
    process_ = 0;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return status_;
  }

  // What the save printed on standard error, once it has ended.
  std::string Errors() const {
    std::string text;
    std::rewind(errors_);
    char block[4096];
    for (std::size_t count; (count = std::fread(block, 1, sizeof block, errors_)) > 0;) text.append(block, count);
    return text;
  }

 private:
  int toTest_[2] = {-1, -1};
  int toSave_[2] = {-1, -1};
  pid_t process_ = -1;
  bool held_ = false;
  int status_ = -1;
  std::FILE* errors_ = std::tmpfile();
};
