/*
 * Reads and writes at a given offset until the whole count is done, going on after short transfers
 * and interrupted calls. The descriptor's own position is not moved, and `done` tells how far it
 * got even when `error` is set.
 */
#include "files/file_io.h"

#include <unistd.h>

#include <cerrno>

namespace kelvorn {

Transfer ReadAt(int fd, void* into, std::size_t count, std::uint64_t offset) {
  Transfer transfer;
  auto* bytes = static_cast<char*>(into);
  while (transfer.done < count) {
    const ssize_t got =
        ::pread(fd, bytes + transfer.done, count - transfer.done, static_cast<off_t>(offset + transfer.done));
    if (got < 0) {
      if (errno == EINTR) continue;
      transfer.error = errno;
      break;
    }
    // End of file is no error: a caller sees it as `done` below `count`.
    if (got == 0) break;
    transfer.done += static_cast<std::size_t>(got);
  }
  return transfer;
}

Transfer WriteAt(int fd, const void* from, std::size_t count, std::uint64_t offset) {
  Transfer transfer;
  const auto* bytes = static_cast<const char*>(from);
  while (transfer.done < count) {
    const ssize_t put =
        ::pwrite(fd, bytes + transfer.done, count - transfer.done, static_cast<off_t>(offset + transfer.done));
    if (put < 0) {
      if (errno == EINTR) continue;
      transfer.error = errno;
      break;
    }
    // Without progress the loop would never end, so this is reported as a full disk.
    if (put == 0) {
      transfer.error = ENOSPC;
      break;
    }
    transfer.done += static_cast<std::size_t>(put);
  }
  return transfer;
}

}  // namespace kelvorn
