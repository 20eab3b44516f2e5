// The yardstick of apply's speed on disk: how a careful program saves files one at a time, each new
// file written beside its target, synced, then renamed over it.
//
//   rename_loop FILE...     (each FILE gets 400 new bytes)

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  const std::string bytes(400, '\x2A');
  for (int i = 1; i < argc; ++i) {
    const std::string target = argv[i];
    const std::string temporary = target + ".new";
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const bool saved = file >= 0 && ::write(file, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
                       ::fsync(file) == 0;
    if (file >= 0) ::close(file);
    if (!saved || ::rename(temporary.c_str(), target.c_str()) != 0) {
      std::perror(target.c_str());
      return 1;
    }
  }
  return 0;
}
