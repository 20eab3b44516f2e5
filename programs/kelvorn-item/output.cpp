/*
 * Collects text in memory and hands it to write() in a loop, since one call may take only part of
 * it.
 */
#include "programs/kelvorn-item/output.h"

#include <unistd.h>

#include <cerrno>

namespace kelvorn::cli {

Output::Output() { buffer_.reserve(2 * blockSize); }

bool Output::Flush() {
  std::size_t written = 0;
  while (!failed_ && written < buffer_.size()) {
    const ssize_t count = ::write(STDOUT_FILENO, buffer_.data() + written, buffer_.size() - written);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      failed_ = true;
      // A count of 0 sets no errno, so a full disk is reported in its place.
      errorNumber_ = count < 0 ? errno : ENOSPC;
    } else {
      written += static_cast<std::size_t>(count);
    }
  }
  // Emptied after a failure too: later text is dropped, not kept for another try.
  buffer_.clear();
  return !failed_;
}

}  // namespace kelvorn::cli
