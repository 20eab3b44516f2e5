#pragma once
// The quality: Normal, Magic or Unique, as the main window's buttons show it.

#include "items/encodings.h"
#include "items/kinds/kind_codec.h"
#include "items/user_errors.h"

namespace kelvorn::kinds {

inline std::optional<std::string> ShowQuality(const RecordView& record, FieldId field) {
  if (const auto quality = QualityOfByte(record.Byte(field))) return std::string(QualityName(*quality));
  return std::nullopt;
}

// The empty text stores 0, as a save with no quality button selected does.
inline std::optional<StoreRule> StoreQuality(RecordView& record, FieldId field, std::string_view text) {
  if (text.empty()) {
    record.SetByte(field, QualityByte(std::nullopt));
    return std::nullopt;
  }
  const auto quality = QualityOfName(text);
  if (!quality) {
    throw NotOneOfError(
        text, {QualityName(ItemQuality::Normal), QualityName(ItemQuality::Magic), QualityName(ItemQuality::Unique)});
  }
  record.SetByte(field, QualityByte(quality));
  return std::nullopt;
}

inline constexpr KindCodec qualityKind{byteSize, ShowQuality, StoreQuality,
                                       AlwaysChanges<TripChangeReason::QualityNotShown>};

}  // namespace kelvorn::kinds
