// The yardstick of apply's speed on disk: how a careful program saves files one at a time, each new
// file written beside its target, synced, then renamed over it. Each file keeps its bytes but for
// the four at OFFSET, which become 2000, so that the files stay what a document of them describes
// and each run of apply after it has one field to change again.
//
//   rename_loop [--no-fsync | --syncfs] OFFSET FILE...
//
// --no-fsync leaves out the syncs: what the file system's own work of making, writing and renaming
// the files costs, which no batch of saves can go below. --syncfs adds one sync of the file system
// and of the folder at the end, the least a batch must wait for.

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
  int first = 1;
  const bool noFsync = argc > 1 && (std::strcmp(argv[1], "--no-fsync") == 0 || std::strcmp(argv[1], "--syncfs") == 0);
  const bool syncfsAtEnd = argc > 1 && std::strcmp(argv[1], "--syncfs") == 0;
  if (noFsync) ++first;
  if (argc < first + 1) return 2;
  const std::size_t offset = std::strtoul(argv[first], nullptr, 10);
  for (int i = first + 1; i < argc; ++i) {
    const std::string target = argv[i];
    std::ifstream in(target, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.size() < offset + 4) return 1;
    bytes.replace(offset, 4, std::string("\xD0\x07\x00\x00", 4));
    const std::string temporary = target + ".new";
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const bool saved = file >= 0 && ::write(file, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
                       (noFsync || ::fsync(file) == 0);
    if (file >= 0) ::close(file);
    if (!saved || ::rename(temporary.c_str(), target.c_str()) != 0) {
      std::perror(target.c_str());
      return 1;
    }
  }
  if (syncfsAtEnd) {
    const int folder = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0 || ::syncfs(folder) != 0 || ::fsync(folder) != 0) {
      std::perror("syncfs");
      return 1;
    }
    ::close(folder);
  }
  return 0;
}
