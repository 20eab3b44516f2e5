#include "files/state_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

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
    state.error = ENOENT;
    return state;
  }
  state.path = home + "/kelvorn";
  if (make && (state.error = MakeFolders(state.path)) != 0) return state;
  state.folder = FileDescriptor(::open(state.path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!state.folder.IsOpen()) state.error = errno;
  return state;
}

}  // namespace kelvorn
