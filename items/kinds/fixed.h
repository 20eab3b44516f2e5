#pragma once
// Mana and life: amounts in 64ths, shown and stored as whole amounts.

#include "items/encodings.h"
#include "items/kinds/number.h"

namespace kelvorn::kinds {

inline std::optional<std::string> ShowFixed(const RecordView& record, FieldId field) {
  return FixedText(record.Word(field));
}

// A number text says its amount, which shows otherwise beyond the whole amounts the field holds.
inline std::optional<StoreRule> StoreFixedText(RecordView& record, FieldId field, std::string_view text) {
  const std::int32_t amount = ParseNumber(text);
  record.SetWord(field, FixedWord(amount));
  if (FixedText(record.Word(field)) == NumberText(amount)) return std::nullopt;
  return StoreRule::WholeAmounts;
}

inline constexpr KindCodec fixedKind{wordSize, ShowFixed, StoreFixedText,
                                     AlwaysChanges<TripChangeReason::FixedNotWholeUnits>};

}  // namespace kelvorn::kinds
