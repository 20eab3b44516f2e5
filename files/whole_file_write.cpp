#include "files/whole_file_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "files/file_descriptor.h"
#include "files/file_errors.h"
#include "files/file_identity.h"
#include "files/file_io.h"
#include "files/in_place_write.h"
#include "files/new_file_beside.h"
#include "files/write_target.h"

namespace kelvorn {

namespace {

// The file a save writes over, open so that its identity can be carried over and its bytes kept.
struct ExistingFile {
  FileDescriptor descriptor;
  struct stat status {};
  bool readable = true;
};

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
  return existing;
}

bool FolderRefuses(int error) { return error == EACCES || error == EPERM; }

constexpr int unnamedUnavailable = -1;

// Fills a new file of `kind` beside the target and renames it over the target. Returns 0 when done,
// unnamedUnavailable when the file system or the kernel refuses an unnamed file, or the errno with
// which the folder refused the new file or the rename; the target is then untouched.
int WriteBeside(NewFileBeside::Kind kind, const WriteTarget& target, const ExistingFile* existing,
                std::string_view bytes) {
  const bool unnamed = kind == NewFileBeside::Kind::Unnamed;
  const std::string& shownPath = target.shownPath;
  NewFileBeside file(target.folder.Get(), kind);
  if (const int error = file.Error()) {
    if (unnamed && RefusesUnnamedFiles(error)) return unnamedUnavailable;
    if (FolderRefuses(error)) return error;
    throw FileError(error, shownPath);
  }
  const Transfer written = WriteAt(file.Descriptor(), bytes.data(), bytes.size(), 0);
  if (written.error != 0) throw FileError(written.error, shownPath);
  if (existing != nullptr) {
    CarryIdentity(existing->descriptor.Get(), existing->status, file.Descriptor(), shownPath);
  } else {
    GiveNewFilePermissions(file.Descriptor(), shownPath);
  }
  if (::fsync(file.Descriptor()) != 0) throw FileError(errno, shownPath);
  if (const int error = file.NameAndClose()) {
    if (unnamed) return unnamedUnavailable;
    throw FileError(error, shownPath);
  }
  if (const int error = file.Replace(target.name)) {
    if (FolderRefuses(error)) return error;
    throw FileError(error, shownPath);
  }
  SyncFolder(target.folder.Get());
  return 0;
}

int ReplaceBeside(const WriteTarget& target, const ExistingFile* existing, std::string_view bytes) {
  const int outcome = WriteBeside(NewFileBeside::Kind::Unnamed, target, existing, bytes);
  return outcome == unnamedUnavailable ? WriteBeside(NewFileBeside::Kind::Named, target, existing, bytes)
                                       : outcome;
}

void RewriteExisting(const WriteTarget& target, const ExistingFile& existing, std::string_view bytes) {
  // Its old bytes must be kept, and a file its saver may only write cannot give them.
  if (!existing.readable) throw FileError(EACCES, target.shownPath);
  RewriteInPlace(target.folder.Get(), existing.descriptor.Get(), existing.status, bytes, target.shownPath);
}

}  // namespace

void WriteWholeFile(const std::string& path, std::string_view bytes) {
  if (path.empty()) throw FileError(ENOENT, path);
  const WriteTarget target = ResolveWriteTarget(path);
  const std::optional<ExistingFile> existing = OpenExisting(target);
  // Every name of a file with hard links must show the new bytes.
  if (existing && existing->status.st_nlink > 1) {
    RewriteExisting(target, *existing, bytes);
    return;
  }
  const int refusal = ReplaceBeside(target, existing ? &*existing : nullptr, bytes);
  if (refusal == 0) return;
  if (!existing) throw FileError(refusal, target.shownPath);
  RewriteExisting(target, *existing, bytes);
}

}  // namespace kelvorn
