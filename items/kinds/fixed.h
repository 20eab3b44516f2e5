#pragma once
// Mana and life: amounts in 64ths, shown and stored as whole amounts.

#include "items/encodings.h"
#include "items/kinds/number.h"

namespace kelvorn::kinds {

inline std::optional<std::string> ShowFixed(const RecordView& record, FieldId field) {
  return FixedText(record.Word(field));
}

inline void StoreFixedText(RecordView& record, FieldId field, std::string_view text) {
  record.SetWord(field, StoreFixed(text));
}

inline constexpr KindCodec fixedKind{wordSize, ShowFixed, StoreFixedText,
                                     NumberStoredOtherwise<StoreRule::WholeAmounts>,
                                     AlwaysChanges<TripChangeReason::FixedNotWholeUnits>};

}  // namespace kelvorn::kinds
