#include "files/in_place_write.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>
#include <vector>

#include "files/file_errors.h"
#include "files/file_identity.h"
#include "files/file_io.h"
#include "files/new_file_beside.h"
#include "files/regular_file.h"

namespace kelvorn {

namespace {

constexpr char keptCopyPrefix[] = ".kelvorn-old-";

// The old bytes of a file, kept until its new ones are on disk.
class KeptBytes {
 public:
  KeptBytes(int folder, int file, std::uint64_t size) {
    copy_ = CreateHiddenFile(folder, keptCopyPrefix, name_);
    if (copy_.IsOpen()) {
      const Transfer copied = CopyStart(file, copy_.Get(), size);
      size_ = copied.done;
      if (copied.error == 0 && ::fsync(copy_.Get()) == 0) {
        SyncFolder(folder);
        return;
      }
      error_ = copied.error != 0 ? copied.error : errno;
      copy_.Close();
      name_.Remove();
    } else {
      error_ = errno;
    }
    KeepInMemory(file, size);
  }

  // 0, or why the old bytes could not be kept.
  int Error() const { return error_; }

  // Writes the first `count` old bytes back at the start of `file`; 0 or the errno.
  int PutBack(int file, std::uint64_t count) const {
    count = std::min(count, size_);
    const Transfer written = copy_.IsOpen() ? CopyStart(copy_.Get(), file, count)
                                            : WriteAt(file, memory_.data(), static_cast<std::size_t>(count), 0);
    return written.error;
  }

  // The copy beside the file stays, for a user whose file could not be put back.
  void KeepCopy() { name_.Keep(); }

 private:
  // Where no copy can be made beside the file; a file too large to hold is refused with the reason
  // the copy beside failed.
  void KeepInMemory(int file, std::uint64_t size) {
    if (size > LargestFileRead) return;
    try {
      memory_.resize(static_cast<std::size_t>(size));
    } catch (const std::bad_alloc&) {
      error_ = ENOMEM;
      return;
    }
    const Transfer read = ReadAt(file, memory_.data(), memory_.size(), 0);
    size_ = read.done;
    error_ = read.error;
  }

  HiddenName name_;
  FileDescriptor copy_;
  std::vector<std::uint8_t> memory_;
  std::uint64_t size_ = 0;
  int error_ = 0;
};

}  // namespace

void RewriteInPlace(int folder, int file, const struct stat& old, std::string_view bytes,
                    const std::string& shownPath) {
  const auto oldSize = static_cast<std::uint64_t>(old.st_size);
  KeptBytes kept(folder, file, oldSize);
  if (kept.Error() != 0) throw FileError(kept.Error(), shownPath);

  // A saver that may not change the mode has the kernel drop these bits as it writes.
  const mode_t oldPermissions = old.st_mode & 07777;
  const bool dropsPrivileges = RewrittenPermissions(old.st_mode) != oldPermissions;
  if (dropsPrivileges) ::fchmod(file, RewrittenPermissions(old.st_mode));

  // How many bytes from the start no longer hold the old ones.
  const Transfer written = WriteAt(file, bytes.data(), bytes.size(), 0);
  std::uint64_t changed = written.done;
  int error = written.error;
  if (error == 0 && oldSize > bytes.size()) {
    if (::ftruncate(file, static_cast<off_t>(bytes.size())) == 0) {
      changed = oldSize;
    } else {
      error = errno;
    }
  }
  if (error == 0 && ::fsync(file) != 0) {
    error = errno;
    changed = std::max<std::uint64_t>(changed, oldSize);
  }
  if (error == 0) return;

  bool restored = kept.PutBack(file, changed) == 0 && ::ftruncate(file, static_cast<off_t>(oldSize)) == 0;
  if (dropsPrivileges) ::fchmod(file, oldPermissions);
  restored = ::fsync(file) == 0 && restored;
  if (!restored) kept.KeepCopy();
  throw FileError(error, shownPath);
}

}  // namespace kelvorn
