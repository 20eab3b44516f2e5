#pragma once
// Recognisable bytes for item files and records, and what a file's status says.

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "items/item_record.h"

namespace kelvorn {

inline std::vector<std::uint8_t> Pattern(std::size_t size, std::uint8_t seed) {
  std::vector<std::uint8_t> bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(seed + i * 7);
  return bytes;
}

inline std::vector<std::uint8_t> BytesOf(const ItemRecord& record) { return {record.begin(), record.end()}; }

inline void Fill(ItemRecord& record, std::uint8_t seed) {
  const auto bytes = Pattern(RecordSize, seed);
  std::copy(bytes.begin(), bytes.end(), record.begin());
}

inline ItemRecord RecordOfPattern(std::uint8_t seed) {
  ItemRecord record{};
  Fill(record, seed);
  return record;
}

// The status of the file itself, not of where a symbolic link leads.
inline struct stat StatusOf(const std::string& path) {
  struct stat status {};
  ::lstat(path.c_str(), &status);
  return status;
}

inline mode_t ModeOf(const std::string& path) { return StatusOf(path).st_mode & 07777; }

}  // namespace kelvorn
