#pragma once
// The spell level bonus: one byte, biased, shown unbiased.

#include "items/encodings.h"
#include "items/kinds/number.h"

namespace kelvorn::kinds {

inline std::optional<std::string> ShowSpellLevel(const RecordView& record, FieldId field) {
  return SpellLevelText(record.Word(field));
}

inline void StoreSpellLevelText(RecordView& record, FieldId field, std::string_view text) {
  record.SetWord(field, StoreSpellLevel(text));
}

inline constexpr KindCodec spellLevelKind{wordSize, ShowSpellLevel, StoreSpellLevelText,
                                          NumberStoredOtherwise<StoreRule::SpellLevelRange>,
                                          AlwaysChanges<TripChangeReason::SpellLevelOutsideByte>};

}  // namespace kelvorn::kinds
