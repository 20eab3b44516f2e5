#pragma once
// What a path names besides its bytes, after symbolic links: which file it is and how large.

#include <cstdint>
#include <optional>
#include <string>

namespace kelvorn::cli {

// The size in bytes; none when the path names nothing that can be looked at.
std::optional<std::uint64_t> FileSizeOf(const std::string& path);

// Whether both paths name one file (the same device and inode), through a symbolic link or a hard
// link, or as two spellings of one path (on Windows the same volume and file index). False when either
// names nothing yet.
bool SameFile(const std::string& a, const std::string& b);

}  // namespace kelvorn::cli
