/*
 * Foretells whether the kernel would refuse to follow a link or write an existing file in a sticky
 * folder, from the owners, the folder's mode and the settings in /proc, which are read only when
 * the owners and mode do not settle it. Also tells by file system type whether a folder belongs to
 * a kernel interface.
 */
#include "files/kernel_protections.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cstdlib>

#include "files/file_descriptor.h"
#include "files/file_io.h"

namespace kelvorn {

namespace {

// Where /proc cannot tell (unreadable, or not mounted), a protection is taken at its strictest, so
// that no save goes through where the kernel would refuse.
int ProtectionSetting(const char* path, int strictest) {
  const FileDescriptor setting(::open(path, O_RDONLY | O_NOCTTY | O_CLOEXEC));
  // One byte less than the buffer is read, so the text stays NUL-terminated for strtol.
  if (!setting.IsOpen()) return strictest;
  char text[16] = {};
  const Transfer read = ReadAt(setting.Get(), text, sizeof text - 1, 0);
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  return read.error == 0 && end != text ? static_cast<int>(value) : strictest;
}

bool StickyAndWritableByAll(const struct stat& folder) {
  return (folder.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH);
}

}  // namespace

bool MayFollowLink(const struct stat& folder, const struct stat& link) {
  if (link.st_uid == ::geteuid() || !StickyAndWritableByAll(folder) || folder.st_uid == link.st_uid) return true;
  return ProtectionSetting("/proc/sys/fs/protected_symlinks", 1) == 0;
}

// With the setting at 1, another user's file is refused in a folder of mode 1777 but allowed in
// one of mode 1770; at 2 both are refused.
bool MayWriteExisting(const struct stat& folder, const struct stat& file) {
  if (!(folder.st_mode & S_ISVTX) || file.st_uid == folder.st_uid || file.st_uid == ::geteuid()) return true;
  const int setting = ProtectionSetting("/proc/sys/fs/protected_regular", 2);
  if (folder.st_mode & S_IWOTH) return setting == 0;
  return !(folder.st_mode & S_IWGRP) || setting < 2;
}

bool IsKernelInterface(int folder) {
  struct statfs system {};
  // A folder whose file system cannot be told counts as an ordinary one.
  if (::fstatfs(folder, &system) != 0) return false;
  switch (system.f_type) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC:
    case SECURITYFS_MAGIC:
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
    case BPF_FS_MAGIC:
    case EFIVARFS_MAGIC:
    case PSTOREFS_MAGIC: return true;
    default: return false;
  }
}

}  // namespace kelvorn
