#pragma once
// Numbers in decimal, and the raw fields "Unknown values" edits as numbers: a byte keeps the low 8
// bits of what it is given.

#include "items/encodings.h"
#include "items/kinds/kind_codec.h"

namespace kelvorn::kinds {

inline std::optional<std::string> ShowNumber(const RecordView& record, FieldId field) {
  return NumberText(record.Value(field));
}

inline void StoreNumber(RecordView& record, FieldId field, std::string_view text) {
  record.SetValue(field, ParseNumber(text));
}

// A number text says its number, written as a plain number shows; otherwise `rule` made it show so.
template <StoreRule rule>
std::optional<StoreRule> NumberStoredOtherwise(std::string_view text, const std::string& shown) {
  if (NumberText(ParseNumber(text)) == shown) return std::nullopt;
  return rule;
}

// Every number is shown whole and stored back as it was.
inline constexpr KindCodec numberKind{byteOrWordSize, ShowNumber, StoreNumber,
                                      NumberStoredOtherwise<StoreRule::LowEightBits>, NeverChanges};
inline constexpr KindCodec rawKind = numberKind;

}  // namespace kelvorn::kinds
