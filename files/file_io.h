#pragma once
// Whole transfers at a place in a file, for calls that must know how far a failed one got.

#include <cstddef>
#include <cstdint>

namespace kelvorn {

struct Transfer {
  std::size_t done = 0;  // bytes moved before the end of the file or the failure
  int error = 0;         // the errno of the failure, 0 when none
};

// Reads `count` bytes from `offset`, fewer only at the end of the file.
Transfer ReadAt(int fd, void* into, std::size_t count, std::uint64_t offset);
// Writes all `count` bytes at `offset`. A write that makes no progress counts as a full disk.
Transfer WriteAt(int fd, const void* from, std::size_t count, std::uint64_t offset);
// Copies the first `count` bytes of one file to the start of another; `done` counts what was written.
Transfer CopyStart(int from, int to, std::uint64_t count);

}  // namespace kelvorn
