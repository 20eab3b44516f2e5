#pragma once
// Numbers in decimal, and the raw fields "Unknown values" edits as numbers: a byte keeps the low 8
// bits of what it is given.

#include "items/encodings.h"
#include "items/kinds/kind_codec.h"

namespace kelvorn::kinds {

inline std::optional<std::string> ShowNumber(const RecordView& record, FieldId field) {
  return NumberText(record.Value(field));
}

// A number text says its number; a byte keeps its low 8 bits.
inline std::optional<StoreRule> StoreNumber(RecordView& record, FieldId field, std::string_view text) {
  const std::int32_t number = ParseNumber(text);
  record.SetValue(field, number);
  if (record.Value(field) == number) return std::nullopt;
  return StoreRule::LowEightBits;
}

// Every number is shown whole and stored back as it was.
inline constexpr KindCodec numberKind{byteOrWordSize, ShowNumber, StoreNumber, NeverChanges};
inline constexpr KindCodec rawKind = numberKind;

}  // namespace kelvorn::kinds
