#include "files/write_target.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <vector>

#include "files/file_errors.h"
#include "files/file_paths.h"

namespace kelvorn {

namespace {

// As many links as the system itself follows in one path before it gives up with ELOOP.
constexpr int mostLinksFollowed = 40;

std::string NameOrFolder(const std::string& path) {
  const std::string name = NameOf(path);
  return name.empty() ? "." : name;
}

// A descriptor of `folder` relative to `base`, only for naming files in it; -1 with errno when it
// cannot be opened.
int OpenFolderAt(int base, const std::string& folder) {
  return ::openat(base, folder.empty() ? "." : folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

WriteTarget ResolveWriteTarget(const std::string& path) {
  FileDescriptor folder(OpenFolderAt(AT_FDCWD, FolderOf(path)));
  if (!folder.IsOpen()) throw FileError(errno, path);
  WriteTarget target{std::move(folder), NameOrFolder(path), path};

  for (int followed = 0; followed < mostLinksFollowed; ++followed) {
    struct stat status {};
    if (::fstatat(target.folder.Get(), target.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISLNK(status.st_mode)) {
      return target;
    }
    std::vector<char> buffer(PATH_MAX);
    const ssize_t length = ::readlinkat(target.folder.Get(), target.name.c_str(), buffer.data(), buffer.size());
    if (length < 0) throw FileError(errno, target.shownPath);
    const std::string link(buffer.data(), static_cast<std::size_t>(length));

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
