#pragma once
// Opening a file to read without ever waiting. A FIFO blocks its reader until a writer comes and a
// device can feed it for ever, so only a regular file, after symbolic links, is opened at all.

#include <cstddef>
#include <cstdint>
#include <string>

#include "files/file_descriptor.h"

namespace kelvorn {

// The most that is read of one file into memory.
constexpr std::size_t LargestFileRead = std::size_t{64} << 20;

struct OpenedFile {
  FileDescriptor descriptor;
  int error = 0;           // when the file was not opened: its errno, EISDIR for a folder and EACCES
                           // for anything else that is not a regular file
  std::uint64_t size = 0;  // the size when it was opened
};

OpenedFile OpenRegularFile(const std::string& path);

}  // namespace kelvorn
