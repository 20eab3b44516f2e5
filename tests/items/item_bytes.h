/*
 * Turns a seed into a whole record of test bytes, and a record into a byte vector that can be
 * compared with file contents.
 */
#pragma once
// Recognisable bytes for item records.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "items/item_record.h"
#include "support/file_bytes.h"

namespace kelvorn {

inline std::vector<std::uint8_t> BytesOf(const ItemRecord& record) { return {record.begin(), record.end()}; }

// Overwrites the whole record, so nothing of its earlier contents remains.
inline void Fill(ItemRecord& record, std::uint8_t seed) {
  const auto bytes = Pattern(RecordSize, seed);
  std::copy(bytes.begin(), bytes.end(), record.begin());
}

inline ItemRecord RecordOfPattern(std::uint8_t seed) {
  ItemRecord record{};
  Fill(record, seed);
  return record;
}

}  // namespace kelvorn
