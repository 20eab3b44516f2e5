#include "programs/kelvorn-item/input_text.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "files/file_errors.h"

namespace kelvorn::cli {

namespace {

// Item files are bytes: Windows would otherwise read them as text, changing line ends.
#ifdef _WIN32
constexpr int inputFlags = O_RDONLY | O_BINARY;
#else
constexpr int inputFlags = O_RDONLY | O_CLOEXEC;
#endif

// Closes a descriptor the call opened, on every way out.
class OpenedInput {
 public:
  explicit OpenedInput(const std::string& path)
      : fd_(path == StandardInputName ? STDIN_FILENO : ::open(path.c_str(), inputFlags)),
        owned_(path != StandardInputName) {}
  OpenedInput(const OpenedInput&) = delete;
  OpenedInput& operator=(const OpenedInput&) = delete;
  ~OpenedInput() {
    if (owned_ && fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }

 private:
  int fd_;
  bool owned_;
};

}  // namespace

std::string ReadWholeInput(const std::string& path) {
  const OpenedInput input(path);
  if (input.Get() < 0) throw FileError(errno, path);
  std::string text;
  char block[1 << 16];
  for (;;) {
    const ssize_t count = ::read(input.Get(), block, sizeof block);
    if (count == 0) return text;
    if (count < 0) {
      if (errno == EINTR) continue;
      throw FileError(errno, path);
    }
    text.append(block, static_cast<std::size_t>(count));
  }
}

}  // namespace kelvorn::cli
