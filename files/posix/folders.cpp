/*
 * Makes one folder, its mode narrowed by the umask; an existing one gives EEXIST.
 */
#include "files/folders.h"

#include <sys/stat.h>

#include <cerrno>

namespace kelvorn {

int MakeFolder(const std::string& path, bool ownerOnly) {
  return ::mkdir(path.c_str(), ownerOnly ? 0700 : 0777) == 0 ? 0 : errno;
}

}  // namespace kelvorn
