/*
 * Turns a UTF-8 path into a full wide path that names no device, turns wide paths back into text
 * for the user, and maps Win32 errors to errno values. FullPath checks the path both as given and
 * after Windows has expanded it, since expansion can itself yield a device path. FactsOf reads a
 * handle's identity, size, last write time, attributes and link count in one call. Nothing here
 * keeps state between calls, and failures come back as errno values rather than exceptions.
 */
#include "files/windows/win32.h"

#include <cerrno>
#include <cwctype>
#include <string_view>

namespace kelvorn {

namespace {

// Names that Win32 takes for devices in every folder, with any extension.
constexpr std::wstring_view reservedNames[] = {
    L"CON",  L"PRN",  L"AUX",  L"NUL",  L"CONIN$", L"CONOUT$", L"COM1", L"COM2", L"COM3", L"COM4", L"COM5", L"COM6",
    L"COM7", L"COM8", L"COM9", L"LPT1", L"LPT2",   L"LPT3",    L"LPT4", L"LPT5", L"LPT6", L"LPT7", L"LPT8", L"LPT9"};

bool IsReservedName(std::wstring_view name) {
  // Cutting at the first dot or colon and then dropping trailing spaces reduces "nul .txt" to
  // "nul", which matches; "console" keeps its seven letters and does not.
  name = name.substr(0, name.find_first_of(L".:"));
  while (!name.empty() && name.back() == L' ') name.remove_suffix(1);
  for (const std::wstring_view reserved : reservedNames) {
    // Equal lengths keep the index below in range for both strings.
    if (name.size() != reserved.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < name.size() && same; ++i) same = std::towupper(name[i]) == reserved[i];
    if (same) return true;
  }
  return false;
}

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// "\\.\" and "\\?\" lead to devices; "\\?\C:\" and "\\?\UNC\" are the long forms of ordinary paths.
bool NamesDevice(std::wstring_view path) {
  if (path.size() < 4 || !IsSeparator(path[0]) || !IsSeparator(path[1]) || !IsSeparator(path[3])) return false;
  if (path[2] == L'.') return true;
  if (path[2] != L'?') return false;
  // What follows the four-character prefix decides: "C:\a" is a drive and "UNC\server" a share,
  // while anything else, such as a volume name, counts as a device.
  const std::wstring_view rest = path.substr(4);
  const bool drive = rest.size() >= 3 && std::iswalpha(rest[0]) && rest[1] == L':' && IsSeparator(rest[2]);
  const bool share =
      rest.size() >= 4 && (rest.substr(0, 3) == L"UNC" || rest.substr(0, 3) == L"unc") && IsSeparator(rest[3]);
  return !drive && !share;
}

// Checks folders as well as the last name, so "a\NUL\b" is caught. Empty parts between or after
// separators match nothing.
bool HasReservedPart(std::wstring_view path) {
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = start;
    while (end < path.size() && !IsSeparator(path[end])) ++end;
    if (IsReservedName(path.substr(start, end - start))) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

std::wstring WideText(const std::string& utf8) {
  if (utf8.empty()) return {};
  // The explicit length leaves out the terminator and carries embedded NULs through, which
  // FullPath relies on to find them. Empty text returns earlier because the call fails on length
  // 0.
  const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
  return wide;
}

std::string Utf8Text(const std::wstring& wide) {
  if (wide.empty()) return {};
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), size, nullptr, nullptr);
  return utf8;
}

int FullPath(const std::string& path, std::wstring& full) {
  const std::wstring wide = WideText(path);
  // Win32 would stop reading at an embedded NUL and so act on a different, shorter path.
  if (wide.empty() || wide.find(L'\0') != std::wstring::npos) return ENOENT;
  if (NamesDevice(wide) || HasReservedPart(wide)) return EACCES;
  // With no buffer the call returns the size including the terminator, and on success the second
  // returns the length without it: 11, then 10 for "C:\x\a.txt". A second result not below the
  // first means the path grew in between, as when the current folder changes.
  const DWORD size = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
  if (size == 0) return LastErrno();
  full.assign(size, L'\0');
  const DWORD length = GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
  if (length == 0 || length >= size) return length == 0 ? LastErrno() : ENAMETOOLONG;
  full.resize(length);
  return NamesDevice(full) ? EACCES : 0;
}

std::string ShownPath(const std::wstring& path) {
  constexpr std::wstring_view longForm = L"\\\\?\\";
  constexpr std::wstring_view longShare = L"\\\\?\\UNC\\";
  // The share form is tested first because it also begins with the shorter prefix:
  // "\\?\UNC\server\a" becomes "\\server\a".
  if (path.compare(0, longShare.size(), longShare) == 0) return Utf8Text(L"\\\\" + path.substr(longShare.size()));
  if (path.compare(0, longForm.size(), longForm) == 0) return Utf8Text(path.substr(longForm.size()));
  return Utf8Text(path);
}

int ErrnoOf(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return ENOENT;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_DIRECTORY: return ENOTDIR;
    case ERROR_FILENAME_EXCED_RANGE: return ENAMETOOLONG;
    case ERROR_TOO_MANY_OPEN_FILES: return EMFILE;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_PRIVILEGE_NOT_HELD:
    case ERROR_CANNOT_MAKE:
    // ReplaceByNewFile takes EACCES from filling the new file as a reason to write in place
    // instead, so moving an error into or out of this group changes how files are saved, not just
    // the text shown.
    case ERROR_NETWORK_ACCESS_DENIED: return EACCES;
    case ERROR_WRITE_PROTECT: return EROFS;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return EEXIST;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return ENOMEM;
    default: return EIO;
  }
}

int FactsOf(HANDLE handle, HandleFacts& facts) {
  BY_HANDLE_FILE_INFORMATION information{};
  if (!GetFileInformationByHandle(handle, &information)) return LastErrno();
  facts.volume = information.dwVolumeSerialNumber;
  // Each high half is widened before the shift, as shifting a 32-bit value by 32 is undefined. For
  // a size, high 1 and low 5 give 4294967301.
  facts.index = std::uint64_t{information.nFileIndexHigh} << 32 | information.nFileIndexLow;
  facts.size = std::uint64_t{information.nFileSizeHigh} << 32 | information.nFileSizeLow;
  facts.written =
      std::uint64_t{information.ftLastWriteTime.dwHighDateTime} << 32 | information.ftLastWriteTime.dwLowDateTime;
  facts.attributes = information.dwFileAttributes;
  facts.links = information.nNumberOfLinks;
  return 0;
}

}  // namespace kelvorn
