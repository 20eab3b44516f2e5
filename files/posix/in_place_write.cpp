#include "files/in_place_write.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "files/file_errors.h"
#include "files/file_identity.h"
#include "files/file_io.h"
#include "files/file_paths.h"
#include "files/hidden_file.h"
#include "files/leftovers.h"
#include "files/state_folder.h"

namespace kelvorn {

namespace {

// The old bytes of a file, on disk under a name of their own until the new ones are on disk.
class KeptCopy {
 public:
  KeptCopy(const WriteTarget& target, int file, const struct stat& old, bool beside) {
    if (beside && Make(target, target.folder.Get(), BesideTag(target.name), file, old) == 0) {
      shownPath_ = FolderOf(target.shownPath) + copy_->OwnName();
      return;
    }
    state_ = OpenStateFolder(true);
    if (!state_.refusal.empty()) throw UserError(state_.refusal);
    if (const int error = Make(target, state_.folder.Get(), StateTag(target.name, old), file, old)) {
      throw StateFolderError(state_.path, FileError(error, state_.path));
    }
    shownPath_ = state_.path + "/" + copy_->OwnName();
  }

  const std::string& ShownPath() const { return shownPath_; }

  // Writes the first `count` old bytes back at the start of `file`; 0 or the errno.
  int PutBack(int file, std::uint64_t count) const {
    return CopyStart(copy_->Descriptor(), file, std::min(count, size_)).error;
  }

  int Remove() { return copy_->Remove(); }
  void Keep() { copy_->Keep(); }

 private:
  // 0 when the copy is complete, named and on disk in `folder`; else the errno, and no copy is left.
  int Make(const WriteTarget& target, int folder, const std::string& tag, int file, const struct stat& old) {
    const std::string prefix = LeftoverPrefix(tag, LeftoverKind::OldCopy);
    auto copy = std::make_unique<HiddenFile>(folder, prefix, HiddenFile::Kind::Unnamed);
    if (RefusesUnnamedFiles(copy->Error()))
      copy = std::make_unique<HiddenFile>(folder, prefix, HiddenFile::Kind::Named);
    if (copy->Error() != 0) return copy->Error();
    RecordSource(copy->Descriptor(), LeftoverSource(target.name, old));
    const Transfer copied = CopyStart(file, copy->Descriptor(), static_cast<std::uint64_t>(old.st_size));
    if (copied.error != 0) return copied.error;
    if (::fsync(copy->Descriptor()) != 0) return errno;
    if (copy->OwnName().empty()) {
      if (const int error = copy->Name()) return error;
    }
    if (const int error = SyncFolder(folder)) return error;
    size_ = copied.done;
    copy_ = std::move(copy);
    return 0;
  }

  StateFolder state_;
  std::unique_ptr<HiddenFile> copy_;
  std::uint64_t size_ = 0;
  std::string shownPath_;
};

}  // namespace

void RewriteInPlace(const WriteTarget& target, int file, const struct stat& old, bool copyBeside,
                    std::string_view bytes, const FileSeen* seen) {
  const std::string& shownPath = target.shownPath;
  const auto oldSize = static_cast<std::uint64_t>(old.st_size);
  KeptCopy kept(target, file, old, copyBeside);
  if (seen != nullptr) {
    try {
      RequireAsSeen(*seen, target.folder.Get(), target.name, file);
    } catch (const UserError& reason) {
      if (kept.Remove() != 0) throw NotRemovedError(reason, kept.ShownPath());
      throw;
    }
  }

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
  if (error == 0) {
    if (kept.Remove() != 0) throw SavedButNotRemovedError(kept.ShownPath());
    return;
  }

  bool restored = kept.PutBack(file, changed) == 0 && ::ftruncate(file, static_cast<off_t>(oldSize)) == 0;
  if (dropsPrivileges) ::fchmod(file, oldPermissions);
  restored = ::fsync(file) == 0 && restored;
  const UserError reason = FileError(error, shownPath);
  if (!restored) {
    kept.Keep();
    throw OldContentsKeptError(reason, kept.ShownPath());
  }
  if (kept.Remove() != 0) throw NotRemovedError(reason, kept.ShownPath());
  throw reason;
}

}  // namespace kelvorn
