#pragma once
// Codes in hexadecimal: the catalogue's codes (the catalogue turns each into its entry) and the
// transfer code, shown as its digits alone.

#include "items/encodings.h"
#include "items/kinds/kind_codec.h"

namespace kelvorn::kinds {

inline std::optional<std::string> ShowCode(const RecordView& record, FieldId field) {
  return HexCodeText(record.Value(field));
}

// A "$" text says its number; the empty text says None, as an empty box stores it; any other text
// says the code of its first two characters, which a catalogue entry's text follows.
inline std::optional<StoreRule> StoreCode(RecordView& record, FieldId field, std::string_view text) {
  const HexCode code = HexCodeOf(text);
  record.SetValue(field, code.code);
  if (text.empty()) return std::nullopt;
  if (code.wide) {
    if (record.Value(field) == code.code) return std::nullopt;
    return StoreRule::LowEightBits;
  }
  if (text.substr(0, 2) == HexCodeText(record.Value(field))) return std::nullopt;
  return StoreRule::FirstTwoCharacters;
}

// Every code, in the "$" form beyond 0..255, is shown whole and stored back as it was.
inline constexpr KindCodec catalogueCodeKind{byteOrWordSize, ShowCode, StoreCode, NeverChanges};
inline constexpr KindCodec transferCodeKind{wordSize, ShowCode, StoreCode, NeverChanges};

}  // namespace kelvorn::kinds
