#include "heroes/save_file.h"

#include "files/file_errors.h"
#include "files/file_io.h"
#include "files/regular_file.h"

namespace kelvorn {

std::string ReadSaveBytes(const std::string& path) {
  OpenedFile file = OpenRegularFile(path);
  if (file.error != 0) throw FileError(file.error, path);
  if (file.size > LargestFileRead) throw FileTooLargeError();
  std::string bytes(static_cast<std::size_t>(file.size), '\0');
  const Transfer read = ReadAt(file.descriptor.Get(), bytes.data(), bytes.size(), 0);
  if (read.error != 0) throw FileError(read.error, path);
  // A file that shrank while it was read is read as far as it went.
  bytes.resize(read.done);
  return bytes;
}

}  // namespace kelvorn
