/*
 * Checks that a file is still the one read earlier, from the cheapest test to the dearest: the
 * name must lead to the same inode, then the open descriptor must match in size and times, and
 * last the first bytes are compared. A name that leads elsewhere throws GoneSinceReadError, and
 * other differences throw ChangedSinceReadError.
 */
#include "files/file_seen.h"

#include <fcntl.h>

#include "files/file_errors.h"
#include "files/file_io.h"

namespace kelvorn {

namespace {

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

void RequireAsSeen(const FileSeen& seen, int folder, const std::string& name, int descriptor) {
  struct stat named {};
  if (::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 || !SameFile(named, seen.status)) {
    throw GoneSinceReadError();
  }
  struct stat now {};
  if (::fstat(descriptor, &now) != 0 || !SameFile(now, seen.status) || now.st_size != seen.status.st_size ||
      !SameTime(now.st_mtim, seen.status.st_mtim) || !SameTime(now.st_ctim, seen.status.st_ctim)) {
    throw ChangedSinceReadError();
  }
  // A write within the clock's resolution leaves the times as they were: the bytes tell.
  std::string start(seen.start.size(), '\0');
  // Reading at offset 0 leaves the descriptor's position alone.
  const Transfer read = ReadAt(descriptor, start.data(), start.size(), 0);
  if (read.error != 0 || read.done != start.size() || start != seen.start) throw ChangedSinceReadError();
}

}  // namespace kelvorn
