#include "files/text_file.h"

#include <new>

#include "files/file_errors.h"
#include "files/file_io.h"
#include "files/regular_file.h"

namespace kelvorn {

namespace {

std::string ReadWhole(const std::string& path) {
  const OpenedFile opened = OpenRegularFile(path);
  if (!opened.descriptor.IsOpen() || opened.size > LargestFileRead) throw CannotOpenFileError(path);
  std::string text;
  // Room for the whole file at once: growing the text chunk by chunk copies a large file over
  // and over. A file that grows while it is read stops at the limit all the same.
  text.reserve(static_cast<std::size_t>(opened.size));
  char buffer[1 << 16];
  for (;;) {
    const Transfer read = ReadAt(opened.descriptor.Get(), buffer, sizeof buffer, text.size());
    if (read.error != 0 || text.size() + read.done > LargestFileRead) throw CannotOpenFileError(path);
    text.append(buffer, read.done);
    if (read.done < sizeof buffer) return text;
  }
}

}  // namespace

std::string ReadTextFile(const std::string& path) {
  try {
    return ReadWhole(path);
  } catch (const std::bad_alloc&) {
    throw CannotOpenFileError(path);
  }
}

}  // namespace kelvorn
