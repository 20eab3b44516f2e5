#include "files/file_start.h"

#include <sys/stat.h>

#include <cerrno>

#include "files/file_errors.h"
#include "files/file_io.h"
#include "files/regular_file.h"

namespace kelvorn {

std::string ReadFileStart(const std::string& path, std::size_t count, FileSeen* seen) {
  const OpenedFile opened = OpenRegularFile(path);
  if (!opened.descriptor.IsOpen()) throw FileError(opened.error, path);
  if (seen != nullptr && ::fstat(opened.descriptor.Get(), &seen->status) != 0) throw FileError(errno, path);
  std::string bytes(count, '\0');
  const Transfer read = ReadAt(opened.descriptor.Get(), bytes.data(), count, 0);
  if (read.error != 0) throw FileError(read.error, path);
  if (read.done < count) throw ReadBeyondEndError();
  if (seen != nullptr) seen->start = bytes;
  return bytes;
}

}  // namespace kelvorn
