#include "files/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

namespace kelvorn {

namespace {

int RefusalFor(const struct stat& status) {
  if (S_ISREG(status.st_mode)) return 0;
  return S_ISDIR(status.st_mode) ? EISDIR : EACCES;
}

}  // namespace

OpenedFile OpenRegularFile(const std::string& path) {
  OpenedFile opened;
  // Looked at before opening, so that no device's driver is ever asked to open.
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    opened.error = errno;
    return opened;
  }
  if ((opened.error = RefusalFor(status)) != 0) return opened;

  // Non-blocking in case something else took the name since; it changes nothing for a regular file.
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file.IsOpen()) {
    opened.error = errno;
    return opened;
  }
  if (::fstat(file.Get(), &status) != 0) {
    opened.error = errno;
    return opened;
  }
  if ((opened.error = RefusalFor(status)) != 0) return opened;
  opened.descriptor = std::move(file);
  opened.size = static_cast<std::uint64_t>(status.st_size);
  return opened;
}

}  // namespace kelvorn
