#include "files/write_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

#include "files/file_errors.h"
#include "files/file_paths.h"
#include "files/kernel_protections.h"

namespace kelvorn {

namespace {

// As many links as the system itself follows in one path before it gives up with ELOOP.
constexpr int mostLinksFollowed = 40;

std::string NameOrFolder(const std::string& path) {
  const std::string name = NameOf(path);
  return name.empty() ? "." : name;
}

// A descriptor of `folder` (as FolderOf gives it, ending in "/") relative to `base`, only for naming
// files in it; -1 with errno when it cannot be opened. It is opened as "folder/.", as the kernel
// walks it on the way to a file in it: a link at its end is then a link in the middle of the path,
// which the kernel's protection of shared folders lets be.
int OpenFolderAt(int base, const std::string& folder) {
  return ::openat(base, (folder + ".").c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// What the link open as `link` says, read through its descriptor, so that it is the text of the
// very link whose owner was checked.
std::string LinkText(int link, const std::string& shownPath) {
  std::vector<char> buffer(PATH_MAX);
  const ssize_t length = ::readlinkat(link, "", buffer.data(), buffer.size());
  if (length < 0) throw FileError(errno, shownPath);
  return std::string(buffer.data(), static_cast<std::size_t>(length));
}

void RefuseKernelInterfaces(const WriteTarget& target) {
  if (IsKernelInterface(target.folder.Get())) throw FileError(EACCES, target.shownPath);
}

}  // namespace

WriteTarget ResolveWriteTarget(const std::string& path) {
  FileDescriptor folder(OpenFolderAt(AT_FDCWD, FolderOf(path)));
  if (!folder.IsOpen()) throw FileError(errno, path);
  WriteTarget target{std::move(folder), NameOrFolder(path), path};

  for (int followed = 0; followed < mostLinksFollowed; ++followed) {
    const FileDescriptor entry(::openat(target.folder.Get(), target.name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    if (!entry.IsOpen() || ::fstat(entry.Get(), &status) != 0 || !S_ISLNK(status.st_mode)) {
      RefuseKernelInterfaces(target);
      return target;
    }
    struct stat folderStatus {};
    if (::fstat(target.folder.Get(), &folderStatus) != 0) throw FileError(errno, target.shownPath);
    if (!MayFollowLink(folderStatus, status)) throw FileError(EACCES, target.shownPath);
    const std::string link = LinkText(entry.Get(), target.shownPath);

    const bool absolute = !link.empty() && link.front() == '/';
    FileDescriptor next(OpenFolderAt(absolute ? AT_FDCWD : target.folder.Get(), FolderOf(link)));
    const int error = errno;
    target.shownPath = absolute ? link : FolderOf(target.shownPath) + link;
    if (!next.IsOpen()) throw FileError(error, target.shownPath);
    target.folder = std::move(next);
    target.name = NameOrFolder(link);
  }
  throw FileError(ELOOP, target.shownPath);
}

}  // namespace kelvorn
