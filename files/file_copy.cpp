#include "files/file_io.h"

#include <algorithm>

namespace kelvorn {

Transfer CopyStart(int from, int to, std::uint64_t count) {
  Transfer copied;
  char buffer[1 << 16];
  while (copied.done < count) {
    const std::size_t chunk = static_cast<std::size_t>(std::min<std::uint64_t>(sizeof buffer, count - copied.done));
    const Transfer read = ReadAt(from, buffer, chunk, copied.done);
    if (read.error != 0) return {copied.done, read.error};
    const Transfer written = WriteAt(to, buffer, read.done, copied.done);
    copied.done += written.done;
    if (written.error != 0) return {copied.done, written.error};
    if (read.done < chunk) break;
  }
  return copied;
}

}  // namespace kelvorn
