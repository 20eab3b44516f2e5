/*
 * Moves bytes between memory and a file at explicit offsets, calling Windows again until the count
 * is reached, the file ends or an error comes. The descriptor versions only look up the handle and
 * pass it to the handle versions. In the result, `done` counts the bytes moved before an error
 * too.
 */
#include "files/file_io.h"

#include <io.h>

#include <algorithm>
#include <cerrno>

#include "files/windows/win32.h"

namespace kelvorn {

namespace {

// ReadFile and WriteFile take a 32-bit count, so a larger transfer goes in pieces: 2.5 GiB needs
// at least three calls.
constexpr std::size_t largestCall = std::size_t{1} << 30;

// Splits the offset into 32-bit halves: 5 GiB gives OffsetHigh 1 and Offset 0x40000000.
OVERLAPPED At(std::uint64_t offset) {
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(offset);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  return at;
}

// The descriptor still owns this handle, so it must not be closed here.
HANDLE HandleOf(int fd) { return reinterpret_cast<HANDLE>(::_get_osfhandle(fd)); }

}  // namespace

Transfer ReadAt(int fd, void* into, std::size_t count, std::uint64_t offset) {
  return ReadHandleAt(HandleOf(fd), into, count, offset);
}

Transfer WriteAt(int fd, const void* from, std::size_t count, std::uint64_t offset) {
  return WriteHandleAt(HandleOf(fd), from, count, offset);
}

Transfer ReadHandleAt(HANDLE file, void* into, std::size_t count, std::uint64_t offset) {
  Transfer transfer;
  auto* bytes = static_cast<char*>(into);
  while (transfer.done < count) {
    OVERLAPPED at = At(offset + transfer.done);
    DWORD got = 0;
    const auto chunk = static_cast<DWORD>(std::min(count - transfer.done, largestCall));
    if (!ReadFile(file, bytes + transfer.done, chunk, &got, &at)) {
      const DWORD error = GetLastError();
      // Reading at the end is a short transfer, not a failure.
      if (error != ERROR_HANDLE_EOF) transfer.error = ErrnoOf(error);
      break;
    }
    if (got == 0) break;
    transfer.done += got;
  }
  return transfer;
}

Transfer WriteHandleAt(HANDLE file, const void* from, std::size_t count, std::uint64_t offset) {
  Transfer transfer;
  const auto* bytes = static_cast<const char*>(from);
  while (transfer.done < count) {
    OVERLAPPED at = At(offset + transfer.done);
    DWORD put = 0;
    const auto chunk = static_cast<DWORD>(std::min(count - transfer.done, largestCall));
    if (!WriteFile(file, bytes + transfer.done, chunk, &put, &at)) {
      transfer.error = LastErrno();
      break;
    }
    // Without this a write that succeeds but takes nothing would repeat for ever.
    if (put == 0) {
      transfer.error = ENOSPC;
      break;
    }
    transfer.done += put;
  }
  return transfer;
}

}  // namespace kelvorn
