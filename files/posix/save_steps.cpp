#include "files/save_steps.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "files/file_errors.h"
#include "files/file_flags.h"
#include "files/file_identity.h"
#include "files/file_io.h"
#include "files/file_paths.h"
#include "files/in_place_write.h"
#include "files/kernel_protections.h"
#include "files/regular_file.h"
#include "files/state_folder.h"
#include "files/write_target.h"

namespace kelvorn {

namespace {

void RefuseAllButRegular(const struct stat& status, const std::string& shownPath) {
  if (S_ISDIR(status.st_mode)) throw FileError(EISDIR, shownPath);
  if (!S_ISREG(status.st_mode)) throw FileError(EACCES, shownPath);
}

// None when the target does not exist yet. Refuses what the saver may not overwrite.
std::optional<ExistingFile> OpenExisting(const WriteTarget& target) {
  const int folder = target.folder.Get();
  const char* name = target.name.c_str();
  struct stat status {};
  if (::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno == ENOENT) return std::nullopt;
    throw FileError(errno, target.shownPath);
  }
  RefuseAllButRegular(status, target.shownPath);
  struct stat folderStatus {};
  if (::fstat(folder, &folderStatus) != 0) throw FileError(errno, target.shownPath);
  if (!MayWriteExisting(folderStatus, status)) throw FileError(EACCES, target.shownPath);
  if (::faccessat(folder, name, W_OK, 0) != 0) throw FileError(errno, target.shownPath);

  // Non-blocking in case a FIFO took the name since; the status of what was opened is what counts.
  constexpr int flags = O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;
  ExistingFile existing;
  existing.descriptor = FileDescriptor(::openat(folder, name, O_RDWR | flags));
  if (!existing.descriptor.IsOpen() && errno == EACCES) {
    existing.descriptor = FileDescriptor(::openat(folder, name, O_WRONLY | flags));
    existing.readable = false;
  }
  if (!existing.descriptor.IsOpen() || ::fstat(existing.descriptor.Get(), &existing.status) != 0) {
    throw FileError(errno, target.shownPath);
  }
  RefuseAllButRegular(existing.status, target.shownPath);
  if (!MayWriteExisting(folderStatus, existing.status)) throw FileError(EACCES, target.shownPath);
  return existing;
}

// The errors with which a folder takes no new file, or no rename over the target, where the target
// itself can still be rewritten: access refused, a read-only folder, no free inode, a target that is
// a mount point of its own.
bool RewriteInstead(int error) {
  return error == EACCES || error == EPERM || error == EROFS || error == ENOSPC || error == EDQUOT || error == EBUSY;
}

constexpr int unnamedUnavailable = -1;

// Gives up the new file: after a failure with `reason`, or a refusal after which the old file is
// rewritten.
void GiveUp(HiddenFile& file, const WriteTarget& target, const UserError& reason) {
  if (file.Remove() != 0) throw NotRemovedError(reason, FolderOf(target.shownPath) + file.OwnName());
}

// Puts a complete new file, on disk, in the target's place: renamed over the existing file, or, for
// a target that does not exist yet, named as the target where it is unnamed. Returns as WriteBeside
// does; the folder is not synced yet.
int PutInPlace(HiddenFile::Kind kind, const WriteTarget& target, const ExistingFile* existing, HiddenFile& file) {
  if (existing != nullptr && existing->seen) {
    try {
      RequireAsSeen(*existing->seen, target.folder.Get(), target.name, existing->descriptor.Get());
    } catch (const UserError& reason) {
      GiveUp(file, target, reason);
      throw;
    }
  }
  const bool unnamed = kind == HiddenFile::Kind::Unnamed;
  if (unnamed && existing == nullptr) {
    // No name of its own: a save that dies now leaves nothing.
    const int error = file.NameAs(target.name);
    if (error == EEXIST) return EEXIST;
    return error == 0 ? 0 : unnamedUnavailable;
  }
  if (unnamed && file.Name() != 0) return unnamedUnavailable;
  // A file made by another meanwhile, where none was, is not replaced unseen.
  if (const int error = existing == nullptr ? file.RenameToFree(target.name) : file.Replace(target.name)) {
    const UserError reason = FileError(error, target.shownPath);
    GiveUp(file, target, reason);
    if (existing == nullptr && error == EEXIST) return EEXIST;
    if (existing != nullptr && RewriteInstead(error)) return error;
    throw reason;
  }
  return 0;
}

// Fills a new file of `kind` beside the target and puts it in the target's place, or, where
// `waiting` is given, leaves it there filled for the caller to finish. Returns 0 when done or left
// waiting; unnamedUnavailable when the file system or the kernel refuses an unnamed file; EEXIST
// when a file that did not exist has been made by another meanwhile; or, for an existing target,
// the errno with which the folder or the saver's rights refused to replace it, the target then
// untouched and to be rewritten in place.
int WriteBeside(HiddenFile::Kind kind, const WriteTarget& target, const ExistingFile* existing, std::string_view bytes,
                WaitingFile* waiting) {
  const bool unnamed = kind == HiddenFile::Kind::Unnamed;
  const std::string& shownPath = target.shownPath;
  auto file = std::make_unique<HiddenFile>(target.folder.Get(),
                                           LeftoverPrefix(BesideTag(target.name), LeftoverKind::NewFile), kind);
  if (const int error = file->Error()) {
    if (unnamed && RefusesUnnamedFiles(error)) return unnamedUnavailable;
    if (existing != nullptr && RewriteInstead(error)) return error;
    throw FileError(error, shownPath);
  }
  bool carried = true;
  try {
    const Transfer written = WriteAt(file->Descriptor(), bytes.data(), bytes.size(), 0);
    if (written.error != 0) throw FileError(written.error, shownPath);
    if (existing == nullptr) {
      GiveNewFilePermissions(file->Descriptor(), shownPath);
    } else {
      carried = CarryIdentity(existing->descriptor.Get(), existing->status, file->Descriptor(), shownPath);
    }
    if (carried && waiting != nullptr) {
      waiting->file = std::move(file);
      waiting->kind = kind;
      return 0;
    }
    if (carried && ::fsync(file->Descriptor()) != 0) throw FileError(errno, shownPath);
  } catch (const UserError& reason) {
    GiveUp(*file, target, reason);
    throw;
  }
  if (!carried) {
    GiveUp(*file, target, FileError(EPERM, shownPath));
    return EPERM;
  }

  if (const int outcome = PutInPlace(kind, target, existing, *file)) return outcome;
  const int closed = file->Close();
  if (const int error = SyncFolder(target.folder.Get())) throw FileError(error, shownPath);
  if (closed != 0) throw FileError(closed, shownPath);
  return 0;
}

int ReplaceBeside(const WriteTarget& target, const ExistingFile* existing, std::string_view bytes,
                  WaitingFile* waiting) {
  const int outcome = WriteBeside(HiddenFile::Kind::Unnamed, target, existing, bytes, waiting);
  return outcome == unnamedUnavailable ? WriteBeside(HiddenFile::Kind::Named, target, existing, bytes, waiting)
                                       : outcome;
}

void RewriteExisting(const WriteTarget& target, const ExistingFile& existing, bool copyBeside, std::string_view bytes) {
  // Its old bytes must be kept, and a file its saver may only write cannot give them.
  if (!existing.readable) throw FileError(EACCES, target.shownPath);
  RewriteInPlace(target, existing.descriptor.Get(), existing.status, copyBeside, bytes,
                 existing.seen ? &*existing.seen : nullptr);
}

void SaveOver(const WriteTarget& target, const ExistingFile& existing, std::string_view bytes, WaitingFile* waiting) {
  // No reader takes it back, and a copy of it, where the save must keep one, would take long and
  // may not fit.
  if (static_cast<std::uint64_t>(existing.status.st_size) > LargestFileRead) throw FileTooLargeError();
  // Every name of a file with hard links must show the new bytes. A folder that only grows takes
  // no rename over the file, and would keep every file made in it for good.
  const bool onlyGrows = FolderOnlyGrows(target.folder.Get());
  if (existing.status.st_nlink > 1 || onlyGrows) {
    RewriteExisting(target, existing, !onlyGrows, bytes);
    return;
  }
  if (ReplaceBeside(target, &existing, bytes, waiting) != 0) RewriteExisting(target, existing, true, bytes);
}

WriteTarget TargetOf(const std::string& path) {
  if (path.empty()) throw FileError(ENOENT, path);
  return ResolveWriteTarget(path);
}

}  // namespace

void StartSave(Save& save, const std::string& path, std::string_view bytes, bool mayWait, LeftoverListings* listings,
               const FileSeen* seen) {
  save.target = TargetOf(path);
  save.existing = OpenExisting(save.target);
  if (seen != nullptr) {
    if (!save.existing) throw GoneSinceReadError();
    save.existing->seen = *seen;
    RequireAsSeen(*seen, save.target.folder.Get(), save.target.name, save.existing->descriptor.Get());
  }
  if (!save.existing) {
    if (ReplaceBeside(save.target, nullptr, bytes, nullptr) == 0) {
      RemoveLeftovers(save, listings);
      return;
    }
    // Made by another meanwhile: saved over as any existing file.
    save.existing = OpenExisting(save.target);
    if (!save.existing) throw FileError(EEXIST, save.target.shownPath);
  }
  SaveOver(save.target, *save.existing, bytes, mayWait ? &save.waiting : nullptr);
  if (!save.waiting.file) RemoveLeftovers(save, listings);
}

bool SaveNewFile(const std::string& path, std::string_view bytes) {
  Save save;
  save.target = TargetOf(path);
  struct stat status {};
  if (::fstatat(save.target.folder.Get(), save.target.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) return false;
  if (errno != ENOENT) throw FileError(errno, save.target.shownPath);
  if (ReplaceBeside(save.target, nullptr, bytes, nullptr) == EEXIST) return false;
  RemoveLeftovers(save, nullptr);
  return true;
}

bool FinishWaiting(Save& save, std::string_view bytes, int& closed, bool onDisk) {
  const WriteTarget& target = save.target;
  const ExistingFile& existing = *save.existing;
  std::unique_ptr<HiddenFile> file = std::move(save.waiting.file);
  if (!onDisk && ::fsync(file->Descriptor()) != 0) {
    const UserError reason = FileError(errno, target.shownPath);
    GiveUp(*file, target, reason);
    throw reason;
  }
  int outcome = PutInPlace(save.waiting.kind, target, &existing, *file);
  if (outcome == unnamedUnavailable) {
    file.reset();
    outcome = WriteBeside(HiddenFile::Kind::Named, target, &existing, bytes, nullptr);
    if (outcome == 0) return false;
  }
  if (outcome != 0) {
    RewriteExisting(target, existing, true, bytes);
    return false;
  }
  closed = file->Close();
  return true;
}

void RemoveLeftovers(const Save& save, LeftoverListings* listings) {
  // A cut tag may be another file's too: its old copies must have recorded this file as their own.
  const std::string source = save.existing ? LeftoverSource(save.target.name, save.existing->status) : "";
  // One that cannot be removed is named, as the save's own would be.
  const auto remove = [&](int folder, const std::vector<std::string>& prefixes, const std::string& tag,
                          const std::string& shownFolder) {
    const std::string* required = TagIsCut(tag) ? &source : nullptr;
    const std::vector<std::string> kept = listings != nullptr ? listings->RemoveAbandoned(folder, prefixes, required)
                                                              : RemoveAbandonedLeftovers(folder, prefixes, required);
    if (!kept.empty()) throw SavedButNotRemovedError(shownFolder + kept.front());
  };
  const std::string tag = BesideTag(save.target.name);
  remove(save.target.folder.Get(),
         {LeftoverPrefix(tag, LeftoverKind::NewFile), LeftoverPrefix(tag, LeftoverKind::OldCopy)}, tag,
         FolderOf(save.target.shownPath));
  if (!save.existing) return;
  StateFolder opened;
  const StateFolder& state = listings != nullptr ? listings->OpenedStateFolder() : (opened = OpenStateFolder(false));
  if (state.refusal.empty()) {
    const std::string stateTag = StateTag(save.target.name, save.existing->status);
    remove(state.folder.Get(), {LeftoverPrefix(stateTag, LeftoverKind::OldCopy)}, stateTag, state.path + "/");
  }
}

}  // namespace kelvorn
