#include "files/hidden_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "files/leftovers.h"

namespace kelvorn {

namespace {

constexpr int attempts = 100;

// An unnamed file gets a name through its descriptor: directly where the kernel lets this process
// do so, else through its entry in /proc.
int LinkUnnamed(int fd, int folder, const std::string& name) {
  if (::linkat(fd, "", folder, name.c_str(), AT_EMPTY_PATH) == 0) return 0;
  if (errno == EEXIST) return EEXIST;
  const std::string entry = "/proc/self/fd/" + std::to_string(fd);
  return ::linkat(AT_FDCWD, entry.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

// False when another save holds the lock, which it does only to remove the file as a leftover. A
// file system that has no locks lets no one take the file for a leftover either.
bool Lock(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK; }

bool StillNamed(int folder, const std::string& name, int fd) {
  struct stat named {
  }, opened{};
  return ::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(fd, &opened) == 0 &&
         named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

}  // namespace

HiddenFile::HiddenFile(int folder, std::string prefix, Kind kind) : folder_(folder), prefix_(std::move(prefix)) {
  if (kind == Kind::Named) {
    MakeNamed();
    return;
  }
  file_ = FileDescriptor(::openat(folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
  if (!file_.IsOpen()) {
    error_ = errno;
  } else {
    Lock(file_.Get());
  }
}

// Between making a named file and locking it, a later save may take it for a leftover: a file that
// is locked by another or has lost its name meanwhile is given up for a fresh name.
void HiddenFile::MakeNamed() {
  for (int attempt = 0; attempt < attempts; ++attempt) {
    const std::string candidate = RandomLeftoverName(prefix_);
    FileDescriptor file(::openat(folder_, candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!file.IsOpen()) {
      if (errno == EEXIST) continue;
      error_ = errno;
      return;
    }
    if (!Lock(file.Get()) || !StillNamed(folder_, candidate, file.Get())) continue;
    file_ = std::move(file);
    name_ = candidate;
    return;
  }
  error_ = EEXIST;
}

HiddenFile::~HiddenFile() { Remove(); }

int HiddenFile::Name() {
  for (int attempt = 0; attempt < attempts; ++attempt) {
    const std::string candidate = RandomLeftoverName(prefix_);
    const int error = LinkUnnamed(file_.Get(), folder_, candidate);
    if (error == EEXIST) continue;
    if (error == 0) name_ = candidate;
    return error;
  }
  return EEXIST;
}

int HiddenFile::NameAs(const std::string& name) { return LinkUnnamed(file_.Get(), folder_, name); }

int HiddenFile::Replace(const std::string& name) {
  if (::renameat(folder_, name_.c_str(), folder_, name.c_str()) != 0) return errno;
  name_.clear();
  return 0;
}

int HiddenFile::RenameToFree(const std::string& name) {
  if (::renameat2(folder_, name_.c_str(), folder_, name.c_str(), RENAME_NOREPLACE) != 0) {
    if (errno != EINVAL && errno != ENOSYS) return errno;
    return Replace(name);
  }
  name_.clear();
  return 0;
}

int HiddenFile::Remove() {
  if (name_.empty()) return 0;
  if (::unlinkat(folder_, name_.c_str(), 0) != 0 && errno != ENOENT) return errno;
  name_.clear();
  return 0;
}

int HiddenFile::Close() { return file_.Close() == 0 ? 0 : errno; }

bool RefusesUnnamedFiles(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

int SyncFolder(int folder) {
  const FileDescriptor readable(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!readable.IsOpen() || ::fsync(readable.Get()) == 0) return 0;
  return errno == EINVAL || errno == EROFS ? 0 : errno;
}

}  // namespace kelvorn
