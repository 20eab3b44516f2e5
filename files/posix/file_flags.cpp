/*
 * Reads and sets inode flags through ioctl: CarryFlags adds the chosen flags of one file to
 * another, and FolderOnlyGrows tests a folder for the append-only flag.
 */
#include "files/file_flags.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>

#include "files/file_descriptor.h"

namespace kelvorn {

namespace {

constexpr int carriedFlags = FS_NODUMP_FL | FS_NOATIME_FL | FS_SYNC_FL;

// The file's flags; 0 where the file system has none.
int FlagsOf(int fd) {
  int flags = 0;
  return ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 ? flags : 0;
}

}  // namespace

bool CarryFlags(int from, int to) {
  const int wanted = FlagsOf(from) & carriedFlags;
  if (wanted == 0) return true;
  int flags = FlagsOf(to);
  if ((flags & wanted) == wanted) return true;
  // FS_IOC_SETFLAGS replaces the whole set, so the flags `to` already has are written back with
  // the wanted ones.
  flags |= wanted;
  return ::ioctl(to, FS_IOC_SETFLAGS, &flags) == 0;
}

bool FolderOnlyGrows(int folder) {
  const FileDescriptor readable(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return readable.IsOpen() && (FlagsOf(readable.Get()) & FS_APPEND_FL) != 0;
}

}  // namespace kelvorn
