#pragma once
// Runs a check in a child process: for limits that must not reach the test process, and for checks
// of access rights, which must hold whether the tests run as root or as a user.

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

// The exit status of the child: 0 when `check` returned true, 1 when it returned false or threw,
// 2 when the child could not give up its privileges.
inline int RunInChild(const std::function<bool()>& check, bool unprivileged = false, const std::string& folder = {}) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (!folder.empty() && ::chdir(folder.c_str()) != 0) ::_exit(2);
    if (unprivileged && ::geteuid() == 0) {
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

// The check runs in `folder` and should name its files relative to it: the folders above may be
// closed to an unprivileged user (a build root made by mktemp is), the test's own folder is not.
inline int RunUnprivileged(const std::string& folder, const std::function<bool()>& check) {
  return RunInChild(check, true, folder);
}
