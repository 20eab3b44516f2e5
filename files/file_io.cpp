#include "files/file_io.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace kelvorn {

Transfer ReadAt(int fd, void* into, std::size_t count, off_t offset) {
  Transfer transfer;
  auto* bytes = static_cast<char*>(into);
  while (transfer.done < count) {
    const ssize_t got = ::pread(fd, bytes + transfer.done, count - transfer.done,
                                offset + static_cast<off_t>(transfer.done));
    if (got < 0) {
      if (errno == EINTR) continue;
      transfer.error = errno;
      break;
    }
    if (got == 0) break;
    transfer.done += static_cast<std::size_t>(got);
  }
  return transfer;
}

Transfer WriteAt(int fd, const void* from, std::size_t count, off_t offset) {
  Transfer transfer;
  const auto* bytes = static_cast<const char*>(from);
  while (transfer.done < count) {
    const ssize_t put = ::pwrite(fd, bytes + transfer.done, count - transfer.done,
                                 offset + static_cast<off_t>(transfer.done));
    if (put < 0) {
      if (errno == EINTR) continue;
      transfer.error = errno;
      break;
    }
    if (put == 0) {
      transfer.error = ENOSPC;
      break;
    }
    transfer.done += static_cast<std::size_t>(put);
  }
  return transfer;
}

Transfer CopyStart(int from, int to, std::uint64_t count) {
  Transfer copied;
  char buffer[1 << 16];
  while (copied.done < count) {
    const std::size_t chunk = static_cast<std::size_t>(std::min<std::uint64_t>(sizeof buffer, count - copied.done));
    const Transfer read = ReadAt(from, buffer, chunk, static_cast<off_t>(copied.done));
    if (read.error != 0) return {copied.done, read.error};
    const Transfer written = WriteAt(to, buffer, read.done, static_cast<off_t>(copied.done));
    copied.done += written.done;
    if (written.error != 0) return {copied.done, written.error};
    if (read.done < chunk) break;
  }
  return copied;
}

}  // namespace kelvorn
