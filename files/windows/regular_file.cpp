#include "files/regular_file.h"

#include <fcntl.h>
#include <io.h>

#include <cerrno>

#include "files/windows/win32.h"

namespace kelvorn {

namespace {

// Others may go on reading, writing, renaming and removing it while it is read, as on POSIX.
constexpr DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

}  // namespace

OpenedFile OpenRegularFile(const std::string& path) {
  OpenedFile opened;
  std::wstring full;
  if ((opened.error = FullPath(path, full)) != 0) return opened;
  // Looked at before opening, so that no folder or device is ever opened.
  const DWORD attributes = GetFileAttributesW(full.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    opened.error = LastErrno();
    return opened;
  }
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
    opened.error = EISDIR;
    return opened;
  }
  Handle file(
      CreateFileW(full.c_str(), GENERIC_READ, shareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.IsOpen()) {
    opened.error = LastErrno();
    return opened;
  }
  HandleFacts facts;
  if (GetFileType(file.Get()) != FILE_TYPE_DISK) {
    opened.error = EACCES;
  } else if ((opened.error = FactsOf(file.Get(), facts)) == 0 && (facts.attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    opened.error = EISDIR;
  }
  if (opened.error != 0) return opened;
  const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(file.Get()), _O_RDONLY | _O_BINARY);
  if (fd < 0) {
    opened.error = EMFILE;
    return opened;
  }
  file.Release();
  opened.descriptor = FileDescriptor(fd);
  opened.size = facts.size;
  return opened;
}

}  // namespace kelvorn
