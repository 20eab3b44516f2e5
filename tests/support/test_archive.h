#pragma once
// MPQ archives for tests, made with StormLib itself as the game's are believed to be made: format
// 1, no "(listfile)" and no "(attributes)", each file imploded (PKWARE DCL) and encrypted, added from
// memory. Include only where StormLib.h's Windows-style names may be seen.

#include <StormLib.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

struct TestArchiveFile {
  std::string name;  // the path inside the archive, with backslashes
  std::vector<std::uint8_t> bytes;
  DWORD flags = MPQ_FILE_IMPLODE | MPQ_FILE_ENCRYPTED;
  DWORD compression = MPQ_COMPRESSION_PKWARE;  // the methods of a file with MPQ_FILE_COMPRESS
};

// StormLib 9.22 closes descriptor 0 as it makes an archive (after its first open of the new name
// fails, as it must): whatever this process holds there, which may be the archive reader's socket
// or an archive, is kept aside and put back.
class DescriptorZeroKept {
 public:
  DescriptorZeroKept() : saved_(::fcntl(0, F_DUPFD_CLOEXEC, 3)) {}
  ~DescriptorZeroKept() {
    if (saved_ < 0) return;
    ::dup2(saved_, 0);
    ::close(saved_);
  }
  DescriptorZeroKept(const DescriptorZeroKept&) = delete;
  DescriptorZeroKept& operator=(const DescriptorZeroKept&) = delete;

 private:
  int saved_;
};

// Throws std::runtime_error when StormLib cannot make the archive.
inline void WriteTestArchive(const std::string& path, const std::vector<TestArchiveFile>& files) {
  const DescriptorZeroKept kept;
  SFILE_CREATE_MPQ create{};
  create.cbSize = sizeof create;
  create.dwMpqVersion = MPQ_FORMAT_VERSION_1;
  create.dwSectorSize = 0x1000;
  DWORD entries = 16;
  while (entries < files.size() + 1) entries *= 2;
  create.dwMaxFileCount = entries;
  HANDLE archive = nullptr;
  if (!SFileCreateArchive2(path.c_str(), &create, &archive)) {
    throw std::runtime_error("cannot create " + path + ": error " + std::to_string(GetLastError()));
  }
  for (const TestArchiveFile& file : files) {
    HANDLE added = nullptr;
    const auto size = static_cast<DWORD>(file.bytes.size());
    const bool done = SFileCreateFile(archive, file.name.c_str(), 0, size, 0, file.flags, &added) &&
                      (size == 0 || SFileWriteFile(added, file.bytes.data(), size, file.compression)) &&
                      SFileFinishFile(added);
    if (!done) {
      const DWORD error = GetLastError();
      SFileCloseArchive(archive);
      throw std::runtime_error("cannot add " + file.name + " to " + path + ": error " + std::to_string(error));
    }
  }
  if (!SFileCloseArchive(archive)) throw std::runtime_error("cannot finish " + path);
}
