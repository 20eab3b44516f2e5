#pragma once
// The spell level bonus: one byte, biased, shown unbiased.

#include "items/encodings.h"
#include "items/kinds/number.h"

namespace kelvorn::kinds {

inline std::optional<std::string> ShowSpellLevel(const RecordView& record, FieldId field) {
  return SpellLevelText(record.Word(field));
}

// A number text says its level, which shows otherwise beyond the levels one byte shows.
inline std::optional<StoreRule> StoreSpellLevelText(RecordView& record, FieldId field, std::string_view text) {
  const std::int32_t level = ParseNumber(text);
  record.SetWord(field, SpellLevelValue(level));
  if (SpellLevelText(record.Word(field)) == NumberText(level)) return std::nullopt;
  return StoreRule::SpellLevelRange;
}

inline constexpr KindCodec spellLevelKind{wordSize, ShowSpellLevel, StoreSpellLevelText,
                                          AlwaysChanges<TripChangeReason::SpellLevelOutsideByte>};

}  // namespace kelvorn::kinds
