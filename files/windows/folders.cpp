/*
 * Makes one folder, whose parent must exist; one already there is an error.
 */
#include "files/folders.h"

#include "files/windows/win32.h"

namespace kelvorn {

int MakeFolder(const std::string& path, bool) {
  std::wstring full;
  if (const int error = FullPath(path, full)) return error;
  return CreateDirectoryW(full.c_str(), nullptr) ? 0 : LastErrno();
}

}  // namespace kelvorn
