// Faults for save_program, preloaded (LD_PRELOAD) where a call must fail or wait in a way that the
// seccomp filters of refused_calls.h cannot tell apart from the calls around it:
//
//   KELVORN_FAIL_FOLDER_SYNC=N     fsync of a folder fails with errno N
//   KELVORN_WAIT_AT_RENAME=W,R     before each rename, writes one byte to descriptor W and waits
//                                  for one on descriptor R: a save held still while another runs
//   KELVORN_WAIT_AT_NAMING=W,R     the same before each link and each rename that must not
//                                  replace: a new file held still while another takes its name
//   KELVORN_WAIT_AT_FIRST_FILE_SYNC=W,R
//                                  the same before the first fsync of a file that is no folder,
//                                  or syncfs: a save held once its new bytes or its copy of the
//                                  old are written, while another changes the file it saves over

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

int Setting(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::atoi(value) : 0;
}

void WaitIfAsked(const char* setting) {
  int out = -1, in = -1;
  const char* value = std::getenv(setting);
  if (value == nullptr || std::sscanf(value, "%d,%d", &out, &in) != 2) return;
  char byte = 0;
  if (::write(out, &byte, 1) == 1) {
    while (::read(in, &byte, 1) < 0 && errno == EINTR) {
    }
  }
}

void WaitAtFirstFileSync() {
  static bool waited = false;
  if (waited) return;
  waited = true;
  WaitIfAsked("KELVORN_WAIT_AT_FIRST_FILE_SYNC");
}

}  // namespace

extern "C" int syncfs(int fd) {
  WaitAtFirstFileSync();
  return static_cast<int>(::syscall(SYS_syncfs, fd));
}

extern "C" int fsync(int fd) {
  struct stat status {};
  const bool folder = ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode);
  const int error = Setting("KELVORN_FAIL_FOLDER_SYNC");
  if (error != 0 && folder) {
    errno = error;
    return -1;
  }
  if (!folder) WaitAtFirstFileSync();
  return static_cast<int>(::syscall(SYS_fsync, fd));
}

extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
  WaitIfAsked("KELVORN_WAIT_AT_RENAME");
  return static_cast<int>(::syscall(SYS_renameat, fromFolder, from, toFolder, to));
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) {
  WaitIfAsked("KELVORN_WAIT_AT_NAMING");
  return static_cast<int>(::syscall(SYS_renameat2, fromFolder, from, toFolder, to, flags));
}

extern "C" int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
  WaitIfAsked("KELVORN_WAIT_AT_NAMING");
  return static_cast<int>(::syscall(SYS_linkat, fromFolder, from, toFolder, to, flags));
}
