#include "files/state_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "files/file_errors.h"

namespace kelvorn {

namespace {

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return home;
  const passwd* account = ::getpwuid(::geteuid());
  return account != nullptr && account->pw_dir != nullptr ? account->pw_dir : "";
}

// The base folder of the user's state: relative settings are ignored, as the XDG rules say.
std::string StateHome() {
  if (const char* state = std::getenv("XDG_STATE_HOME"); state != nullptr && state[0] == '/') return state;
  const std::string home = HomeFolder();
  return home.empty() ? "" : home + "/.local/state";
}

// Makes every folder of `path` that is missing; 0 or the errno.
int MakeFolders(const std::string& path) {
  for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string folder = path.substr(0, slash);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return errno;
    if (slash == std::string::npos) return 0;
  }
}

}  // namespace

StateFolder OpenStateFolder(bool make) {
  StateFolder state;
  const std::string home = StateHome();
  if (home.empty()) {
    state.refusal = StateFolderError(home, FileError(ENOENT, home)).what();
    return state;
  }
  state.path = home + "/kelvorn";
  const auto refuse = [&](const UserError& reason) {
    state.folder = FileDescriptor();
    state.refusal = StateFolderError(state.path, reason).what();
    return std::move(state);
  };
  if (make) {
    if (const int error = MakeFolders(state.path)) return refuse(FileError(error, state.path));
  }
  // The link itself when it is one, so that it is seen and refused.
  state.folder = FileDescriptor(::open(state.path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
  struct stat status {};
  if (!state.folder.IsOpen() || ::fstat(state.folder.Get(), &status) != 0) return refuse(FileError(errno, state.path));
  if (S_ISLNK(status.st_mode)) return refuse(StateFolderIsLinkError());
  if (!S_ISDIR(status.st_mode)) return refuse(FileError(ENOTDIR, state.path));
  if (status.st_uid != ::geteuid()) return refuse(StateFolderOfOtherError());
  if ((status.st_mode & 0077) != 0) {
    // Closed through the folder opened, not by its name, which another may have made a link since.
    const std::string opened = "/proc/self/fd/" + std::to_string(state.folder.Get());
    ::chmod(opened.c_str(), 0700);
    if (::fstat(state.folder.Get(), &status) != 0 || (status.st_mode & 0077) != 0) {
      return refuse(StateFolderOpenToOthersError());
    }
  }
  return state;
}

}  // namespace kelvorn
