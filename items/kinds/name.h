#pragma once
// Names: the record's bytes up to their first zero, stored back with a zero after them.

#include <algorithm>

#include "items/encodings.h"
#include "items/kinds/kind_codec.h"

namespace kelvorn::kinds {

inline std::optional<std::string> ShowName(const RecordView& record, FieldId field) {
  return ReadName(record.NameField(field));
}

// What a name loses on the way, its length and the characters its code page lacks, is told by the
// text's editing (EditText), before it comes here.
inline std::optional<StoreRule> StoreNameText(RecordView& record, FieldId field, std::string_view text) {
  record.SetNameField(field, StoreName(text));
  return std::nullopt;
}

inline std::optional<TripChangeReason> NameTripChange(const RecordView& record, FieldId field) {
  const NameBytes name = record.NameField(field);
  return std::find(name.begin(), name.end(), 0) == name.end() ? TripChangeReason::NameWithoutEnd
                                                              : TripChangeReason::BytesAfterNameEnd;
}

inline constexpr KindCodec nameKind{nameSize, ShowName, StoreNameText, NameTripChange};

}  // namespace kelvorn::kinds
