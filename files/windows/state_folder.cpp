#include "files/state_folder.h"

#include <cerrno>

#include "files/file_errors.h"
#include "files/known_folders.h"
#include "files/windows/win32.h"

namespace kelvorn {

// %LOCALAPPDATA%\Kelvorn, which is the user's own as the profile around it is. Windows opens no
// folder as a descriptor: `folder` stays closed, and the path is what a save names files by.
StateFolder OpenStateFolder(bool make) {
  StateFolder state;
  const std::string base = LocalAppData();
  if (base.empty()) {
    state.refusal = StateFolderError(base, FileError(ENOENT, base)).what();
    return state;
  }
  state.path = base + "\\" + WindowsProgramFolderName;
  const std::wstring folder = WideText(state.path);
  if (make && !CreateDirectoryW(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
    state.refusal = StateFolderError(state.path, FileError(LastErrno(), state.path)).what();
    return state;
  }
  const DWORD attributes = GetFileAttributesW(folder.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    state.refusal = StateFolderError(state.path, FileError(LastErrno(), state.path)).what();
  } else if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
    state.refusal = StateFolderError(state.path, StateFolderIsLinkError()).what();
  } else if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    state.refusal = StateFolderError(state.path, FileError(ENOTDIR, state.path)).what();
  }
  return state;
}

}  // namespace kelvorn
