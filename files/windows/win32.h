#pragma once
// What the Windows body shares: paths in UTF-8 as the wide full paths Win32 takes, Win32's errors as
// the errno values whose texts the user sees on every system, and handles closed on every way out.

#include <windows.h>

#include <cstdint>
#include <string>
#include <utility>

#include "files/file_io.h"

namespace kelvorn {

class Handle {
 public:
  Handle() = default;
  explicit Handle(HANDLE handle) : handle_(handle) {}
  Handle(Handle&& other) noexcept : handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)) {}
  Handle& operator=(Handle&& other) noexcept {
    if (this != &other) {
      Close();
      handle_ = std::exchange(other.handle_, INVALID_HANDLE_VALUE);
    }
    return *this;
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() { Close(); }

  bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return handle_; }
  HANDLE Release() { return std::exchange(handle_, INVALID_HANDLE_VALUE); }
  // True when the handle was closed, or was not open.
  bool Close() { return !IsOpen() || CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE)) != 0; }

 private:
  HANDLE handle_ = INVALID_HANDLE_VALUE;
};

std::wstring WideText(const std::string& utf8);
std::string Utf8Text(const std::wstring& wide);

// The full path of `path` (Wine's and some Windows' calls take no bare relative name), in `full`;
// 0, or the errno: EACCES for a device (a "\\.\" path or a reserved name such as CON, NUL, COM1),
// which is no file to read or save over.
int FullPath(const std::string& path, std::wstring& full);

// A path as the user is shown it: without the "\\?\" of Win32's long form.
std::string ShownPath(const std::wstring& path);

// The errno whose text tells the user what the Win32 error `error` means.
int ErrnoOf(DWORD error);
inline int LastErrno() { return ErrnoOf(GetLastError()); }

// Which file a handle is (volume serial and file index: Windows' inode numbers are 0), its size and
// its last write in 100-nanosecond steps since 1601.
struct HandleFacts {
  std::uint64_t volume = 0;
  std::uint64_t index = 0;
  std::uint64_t size = 0;
  std::uint64_t written = 0;
  DWORD attributes = 0;
  DWORD links = 0;
};
// 0 or the errno.
int FactsOf(HANDLE handle, HandleFacts& facts);

// ReadAt and WriteAt (files/file_io.h) on a handle.
Transfer ReadHandleAt(HANDLE file, void* into, std::size_t count, std::uint64_t offset);
Transfer WriteHandleAt(HANDLE file, const void* from, std::size_t count, std::uint64_t offset);

}  // namespace kelvorn
