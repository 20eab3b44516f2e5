/*
 * Turns a path into an open, checked archive together with the state that later tells whether the
 * file changed. OpenArchiveFile establishes that the name leads to a regular file, opens it,
 * records its state and size, and passes both descriptor and size to CheckArchiveStructure;
 * failures become a GameFileError through CannotOpen or NotAFile. FileStateOf takes the state by
 * name alone, for comparison with the recorded one.
 */
#include "pictures/archive_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "files/file_stamp.h"
#include "files/regular_file.h"
#include "pictures/archive_checks.h"
#include "pictures/picture_error.h"

namespace kelvorn {

namespace {

// Both overloads fill the members by position, so they must follow the order declared in
// FileState.
FileState StateOf(const FileStamp& stamp) {
  return {stamp.device, stamp.inode, stamp.size, stamp.writtenSeconds, stamp.writtenNanoseconds};
}

#ifndef _WIN32
FileState StateOf(const struct stat& status) {
  return {status.st_dev, status.st_ino, static_cast<std::uint64_t>(status.st_size), status.st_mtim.tv_sec,
          status.st_mtim.tv_nsec};
}

GameFileError NotAFile(const struct stat& status) {
  if (S_ISDIR(status.st_mode)) return GameFileError("is a folder, not an archive");
  if (S_ISFIFO(status.st_mode)) return GameFileError("is a FIFO, not an archive");
  if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) return GameFileError("is a device, not an archive");
  if (S_ISSOCK(status.st_mode)) return GameFileError("is a socket, not an archive");
  return GameFileError("is not a file");
}

#endif

GameFileError CannotOpen([[maybe_unused]] const std::string& path, int error) {
  switch (error) {
    case ENOENT:
#ifndef _WIN32
      // A link whose target is missing also gives ENOENT. lstat looks at the link itself and so
      // tells this from a name that is not there.
      if (struct stat link{}; ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        return GameFileError("is a link to nothing");
      }
#endif
      return GameFileError("does not exist");
#ifdef _WIN32
    case EISDIR: return GameFileError("is a folder, not an archive");
#endif
    case ELOOP: return GameFileError("is a loop of links");
    case EACCES:
    case EPERM: return GameFileError("cannot be read: access denied");
    default: return GameFileError(std::string("cannot be read: ") + std::strerror(error));
  }
}

}  // namespace

bool FileState::operator==(const FileState& other) const {
  return device == other.device && inode == other.inode && size == other.size &&
         changedSeconds == other.changedSeconds && changedNanoseconds == other.changedNanoseconds;
}

FileState FileStateOf(const std::string& path) {
  const auto stamp = StampOf(path);
  // Two missing files therefore compare equal, and a missing one differs from a state with a
  // nonzero member.
  return stamp ? StateOf(*stamp) : FileState{};
}

#ifdef _WIN32
// Windows tells a folder, a device or a reserved name from a file as files/ opens it.
ArchiveFile OpenArchiveFile(const std::string& path) {
  OpenedFile opened = OpenRegularFile(path);
  if (!opened.descriptor.IsOpen()) throw CannotOpen(path, opened.error);
  ArchiveFile archive;
  archive.descriptor = std::move(opened.descriptor);
  archive.state = FileStateOf(path);
  // The state was taken by name, but the size must be that of the file opened, since the checks
  // read from its descriptor.
  archive.state.size = opened.size;
  CheckArchiveStructure(archive.descriptor.Get(), archive.state.size);
  return archive;
}
#else
ArchiveFile OpenArchiveFile(const std::string& path) {
  // Looked at before opening, so that no device's driver is ever asked to open.
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) throw CannotOpen(path, errno);
  if (!S_ISREG(status.st_mode)) throw NotAFile(status);
  ArchiveFile archive;
  // Non-blocking in case something else took the name since; it changes nothing for a regular file.
  archive.descriptor = FileDescriptor(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!archive.descriptor.IsOpen()) throw CannotOpen(path, errno);
  // Asked again of the descriptor, because the name may lead to another file since the first look.
  // The type, state and size below then belong to the file that will be read.
  if (::fstat(archive.descriptor.Get(), &status) != 0) throw CannotOpen(path, errno);
  if (!S_ISREG(status.st_mode)) throw NotAFile(status);
  archive.state = StateOf(status);
  CheckArchiveStructure(archive.descriptor.Get(), archive.state.size);
  return archive;
}
#endif

}  // namespace kelvorn
