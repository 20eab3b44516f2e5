#pragma once
// Runs a check in a child process that holds no privileges, so that checks of access rights hold
// whether the tests run as root or as a user. Files the child must reach need access for others.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>

// The exit status of the child: 0 when `check` returned true, 1 when it returned false or threw,
// 2 when the child could not give up its privileges.
inline int RunUnprivileged(const std::function<bool()>& check) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0) {
      constexpr uid_t nobody = 65534;
      if (::setresgid(nobody, nobody, nobody) != 0 || ::setresuid(nobody, nobody, nobody) != 0) ::_exit(2);
    }
    bool passed = false;
    try {
      passed = check();
    } catch (...) {
    }
    ::_exit(passed ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 3;
}

// The same in a child that keeps its privileges, for limits that must not reach the test process.
inline int RunInChild(const std::function<bool()>& check) {
  const pid_t child = ::fork();
  if (child == 0) {
    bool passed = false;
    try {
      passed = check();
    } catch (...) {
    }
    ::_exit(passed ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 3;
}
