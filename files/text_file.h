#pragma once
// Plain text files, read whole into memory.

#include <string>

namespace kelvorn {

// The file's bytes. Only a regular file (after symbolic links) of at most LargestFileRead bytes is
// read; anything else, and a file that cannot be read or held, throws CannotOpenFileError naming `path`.
std::string ReadTextFile(const std::string& path);

}  // namespace kelvorn
