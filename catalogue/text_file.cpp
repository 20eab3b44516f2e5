#include "text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "user_errors.h"

namespace {

// Closes the descriptor on every way out.
struct ReadOnlyFile {
  explicit ReadOnlyFile(const std::string& path) : fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
  ~ReadOnlyFile() {
    if (fd >= 0) ::close(fd);
  }
  int fd;
};

}  // namespace

std::string ReadTextFile(const std::string& path) {
  const ReadOnlyFile file(path);
  if (file.fd < 0) throw CannotOpenFileError(path);
  std::string text;
  // Room for the whole file at once: growing the text chunk by chunk copies a large catalogue over
  // and over.
  struct stat status {};
  if (::fstat(file.fd, &status) == 0 && S_ISREG(status.st_mode)) text.reserve(static_cast<std::size_t>(status.st_size));
  char buffer[1 << 16];
  for (;;) {
    const ssize_t count = ::read(file.fd, buffer, sizeof buffer);
    if (count < 0) {
      if (errno == EINTR) continue;
      throw CannotOpenFileError(path);
    }
    if (count == 0) break;
    text.append(buffer, static_cast<std::size_t>(count));
  }
  return text;
}
