/*
 * Makes the new file of a save in the target's folder and renames it over the target.
 * NewFileBeside opens it unnamed or, through CreateHiddenFile, under a hidden name; once the bytes
 * are written, NameAndClose has to come before Replace, as a rename needs a name to start from.
 * HiddenName owns that name and unlinks it on destruction, so a save that gives up removes its
 * file, until Replace succeeds and lets go of it.
 */
#include "files/new_file_beside.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <random>

namespace kelvorn {

namespace {

constexpr char newFilePrefix[] = ".kelvorn-";

std::string RandomNameCharacters() {
  static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device source;
  // Both ends are included: the array is 63 bytes with its closing NUL, so indexes run from 0 to
  // 61 and the NUL is never picked.
  std::uniform_int_distribution<std::size_t> pick(0, sizeof alphabet - 2);
  std::string characters(6, ' ');
  for (char& c : characters) c = alphabet[pick(source)];
  return characters;
}

// An unnamed file gets a name through its descriptor: directly where the kernel lets this process
// do so, else through its entry in /proc.
int LinkUnnamed(int fd, int folder, const std::string& name) {
  if (::linkat(fd, "", folder, name.c_str(), AT_EMPTY_PATH) == 0) return 0;
  // The way through /proc would meet the same taken name; Take answers EEXIST with a fresh one.
  if (errno == EEXIST) return EEXIST;
  const std::string entry = "/proc/self/fd/" + std::to_string(fd);
  return ::linkat(AT_FDCWD, entry.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

}  // namespace

HiddenName::~HiddenName() { Remove(); }

void HiddenName::Remove() {
  if (!name_.empty()) ::unlinkat(folder_, name_.c_str(), 0);
  name_.clear();
}

int HiddenName::Take(int folder, std::string_view prefix, const std::function<int(const std::string&)>& make) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string candidate = std::string(prefix) + RandomNameCharacters();
    const int error = make(candidate);
    if (error == EEXIST) continue;
    if (error == 0) {
      // Recorded only once the file exists, so that a failed attempt leaves Remove nothing to
      // unlink.
      folder_ = folder;
      name_ = candidate;
    }
    return error;
  }
  return EEXIST;
}

FileDescriptor CreateHiddenFile(int folder, std::string_view prefix, HiddenName& name) {
  FileDescriptor file;
  const int error = name.Take(folder, prefix, [&](const std::string& candidate) {
    file = FileDescriptor(::openat(folder, candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    return file.IsOpen() ? 0 : errno;
  });
  // The NewFileBeside constructor reads errno when the descriptor is not open, so the result of
  // Take is put back there.
  errno = error;
  return file;
}

NewFileBeside::NewFileBeside(int folder, Kind kind) : folder_(folder) {
  if (kind == Kind::Unnamed) {
    file_ = FileDescriptor(::openat(folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
  } else {
    file_ = CreateHiddenFile(folder, newFilePrefix, name_);
  }
  if (!file_.IsOpen()) error_ = errno;
}

int NewFileBeside::NameAndClose() {
  if (name_.Empty()) {
    const int error = name_.Take(folder_, newFilePrefix, [&](const std::string& candidate) {
      return LinkUnnamed(file_.Get(), folder_, candidate);
    });
    if (error != 0) return error;
  }
  return file_.Close() == 0 ? 0 : errno;
}

int NewFileBeside::Replace(const std::string& name) {
  if (::renameat(folder_, name_.Get().c_str(), folder_, name.c_str()) != 0) return errno;
  // After the rename the old name is no longer this file's, and the destructor must not unlink it.
  name_.Keep();
  return 0;
}

bool RefusesUnnamedFiles(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

void SyncFolder(int folder) {
  const FileDescriptor readable(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (readable.IsOpen()) ::fsync(readable.Get());
}

}  // namespace kelvorn
