#pragma once
// Names: the record's bytes up to their first zero, stored back with a zero after them.

#include <algorithm>

#include "items/encodings.h"
#include "items/kinds/kind_codec.h"

namespace kelvorn::kinds {

inline std::optional<std::string> ShowName(const RecordView& record, FieldId field) {
  return ReadName(record.NameField(field));
}

inline void StoreNameText(RecordView& record, FieldId field, std::string_view text) {
  record.SetNameField(field, StoreName(text));
}

inline std::optional<TripChangeReason> NameTripChange(const RecordView& record, FieldId field) {
  const NameBytes name = record.NameField(field);
  return std::find(name.begin(), name.end(), 0) == name.end() ? TripChangeReason::NameWithoutEnd
                                                              : TripChangeReason::BytesAfterNameEnd;
}

inline constexpr KindCodec nameKind{nameSize, ShowName, StoreNameText, NeverOtherwise, NameTripChange};

}  // namespace kelvorn::kinds
