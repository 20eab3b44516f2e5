/*
 * Asks Windows for folders of the user, the system and the running program and gives them as
 * UTF-8. A failed lookup gives "", so a caller must test for that before it builds a path on the
 * result.
 */
#include "files/known_folders.h"

#include <windows.h>

#include <shlobj.h>

#include "files/windows/win32.h"

namespace kelvorn {

namespace {

std::string Known(REFKNOWNFOLDERID id) {
  PWSTR path = nullptr;
  const HRESULT got = SHGetKnownFolderPath(id, 0, nullptr, &path);
  const std::string folder = SUCCEEDED(got) ? Utf8Text(path) : "";
  // The buffer is the caller's to free even when the call failed; freeing null does nothing.
  CoTaskMemFree(path);
  return folder;
}

}  // namespace

std::string ProgramFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return "";
    // A cut-off name returns the full buffer size, so only a smaller length is whole; otherwise
    // the buffer doubles, from 260 to 520 and on.
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  return Utf8Text(path.substr(0, path.find_last_of(L"\\/")));
}

std::string RoamingAppData() { return Known(FOLDERID_RoamingAppData); }

std::string LocalAppData() { return Known(FOLDERID_LocalAppData); }

std::string ProgramFiles() { return Known(FOLDERID_ProgramFilesX64); }

std::string ProgramFilesX86() { return Known(FOLDERID_ProgramFilesX86); }

std::string WindowsFolder() {
  wchar_t folder[MAX_PATH] = {};
  const UINT length = GetSystemWindowsDirectoryW(folder, MAX_PATH);
  return length > 0 && length < MAX_PATH ? Utf8Text(std::wstring(folder, length)) : "";
}

std::string SystemDrive() {
  wchar_t folder[MAX_PATH] = {};
  const UINT length = GetSystemWindowsDirectoryW(folder, MAX_PATH);
  // Keeps the letter and colon alone, so "C:\Windows" gives "C:" without a backslash. A length of
  // MAX_PATH or more means that the buffer was too small.
  return length >= 2 && length < MAX_PATH && folder[1] == L':' ? Utf8Text(std::wstring(folder, 2)) : "";
}

}  // namespace kelvorn
