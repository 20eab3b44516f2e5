#include "files/windows/file_seen_check.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/file_errors.h"
#include "files/windows/save_files.h"

namespace kelvorn {

namespace {

// The status as ReadFileStart took it, by the C runtime's own fstat, so that its times (which that
// runtime may take through the local time zone) are counted alike.
bool StatusOf(HANDLE file, struct stat& status) {
  HANDLE copy = nullptr;
  if (!DuplicateHandle(GetCurrentProcess(), file, GetCurrentProcess(), &copy, 0, FALSE, DUPLICATE_SAME_ACCESS)) {
    return false;
  }
  const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(copy), _O_RDONLY);
  if (fd < 0) {
    CloseHandle(copy);
    return false;
  }
  const bool known = ::fstat(fd, &status) == 0;
  ::close(fd);
  return known;
}

}  // namespace

void RequireAsSeen(HANDLE file, const FileSeen& seen) {
  struct stat now {};
  if (!StatusOf(file, now) || now.st_size != seen.status.st_size || now.st_mtime != seen.status.st_mtime) {
    throw ChangedSinceReadError();
  }
  std::string start;
  if (ReadStart(file, seen.start.size(), start) != 0 || start != seen.start) throw ChangedSinceReadError();
}

}  // namespace kelvorn
