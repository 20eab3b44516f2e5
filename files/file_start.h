#pragma once
// Reading the first bytes of a file, for files of a fixed size that may carry more after them.

#include <cstddef>
#include <string>

#include "files/file_seen.h"

namespace kelvorn {

// The first `count` bytes of the file. Only a regular file (after symbolic links) is opened:
// anything else, a FIFO or a device, is refused at once with "File access denied". Throws UserError
// with the file error text, "Read beyond end of file" when the file holds fewer than `count` bytes.
// Where `seen` is given, it takes what was seen of the file, for a later save over it.
std::string ReadFileStart(const std::string& path, std::size_t count, FileSeen* seen = nullptr);

}  // namespace kelvorn
