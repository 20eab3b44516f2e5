#pragma once
// Runs a check in a child process: for limits that must not reach the test process, and for checks
// of access rights, which must hold whether the tests run as root or as a user.

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

// A user for checks of access rights. As root, a child process takes on the user's numbers; no
// account needs to exist for the kernel to check rights by them.
struct TestUser {
  uid_t uid;
  gid_t gid;
};

constexpr TestUser nobodyUser{65534, 65534};
// Two users of numbers that no account on a usual system has, for checks between users: the owner of
// a file and someone else.
constexpr TestUser firstUser{3970001, 3970001};
constexpr TestUser secondUser{3970002, 3970002};

namespace unprivileged_detail {

inline int RunChild(const std::function<bool()>& check, const TestUser* user, const std::string& folder) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (!folder.empty() && ::chdir(folder.c_str()) != 0) ::_exit(2);
    if (user != nullptr && (::setgroups(0, nullptr) != 0 || ::setresgid(user->gid, user->gid, user->gid) != 0 ||
                            ::setresuid(user->uid, user->uid, user->uid) != 0)) {
      ::_exit(2);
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

}  // namespace unprivileged_detail

// The exit status of the child: 0 when `check` returned true, 1 when it returned false or threw,
// 2 when the child could not give up its privileges, 3 when it was killed.
inline int RunInChild(const std::function<bool()>& check, bool unprivileged = false, const std::string& folder = {}) {
  const bool drop = unprivileged && ::geteuid() == 0;
  return unprivileged_detail::RunChild(check, drop ? &nobodyUser : nullptr, folder);
}

// The check runs in `folder` and should name its files relative to it: the folders above may be
// closed to an unprivileged user (a build root made by mktemp is), the test's own folder is not.
inline int RunUnprivileged(const std::string& folder, const std::function<bool()>& check) {
  return RunInChild(check, true, folder);
}

// RunInChild's exit status for `check` run as `user`, which needs root.
inline int RunAs(const TestUser& user, const std::string& folder, const std::function<bool()>& check) {
  return unprivileged_detail::RunChild(check, &user, folder);
}

// Only root can become another user, and only where the two users' numbers exist (a user namespace
// may map none but root's). The reason a test that needs them gives when it cannot run:
constexpr char cannotBecomeOtherUsers[] =
    "the tests cannot become other users (only root can, where their numbers exist)";
inline bool CanBecomeOtherUsers() {
  static const bool can = ::geteuid() == 0 && RunAs(firstUser, {}, [] { return true; }) == 0 &&
                          RunAs(secondUser, {}, [] { return true; }) == 0;
  return can;
}
