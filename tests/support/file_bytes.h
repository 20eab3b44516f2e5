#pragma once
// Recognisable bytes for files, and what a file's status says.

#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kelvorn {

inline std::vector<std::uint8_t> Pattern(std::size_t size, std::uint8_t seed) {
  std::vector<std::uint8_t> bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(seed + i * 7);
  return bytes;
}

// The same bytes as a byte string, as the file layer takes and gives them.
inline std::string PatternText(std::size_t size, std::uint8_t seed) {
  const std::vector<std::uint8_t> bytes = Pattern(size, seed);
  return {bytes.begin(), bytes.end()};
}

// The status of the file itself, not of where a symbolic link leads (Windows' stat tells no links).
inline struct stat StatusOf(const std::string& path) {
  struct stat status {};
#ifdef _WIN32
  ::stat(path.c_str(), &status);
#else
  ::lstat(path.c_str(), &status);
#endif
  return status;
}

inline mode_t ModeOf(const std::string& path) { return StatusOf(path).st_mode & 07777; }

}  // namespace kelvorn
