/*
 * Shows and stores four-byte flags through FlagChecked, which decides for both directions what
 * counts as a flag.
 */
#pragma once
// Flags: a check box, "1" checked and "0" not.

#include "items/encodings.h"
#include "items/kinds/kind_codec.h"
#include "items/user_errors.h"

namespace kelvorn::kinds {

inline std::optional<std::string> ShowFlag(const RecordView& record, FieldId field) {
  // A word that is no flag has no text.
  if (const auto checked = FlagChecked(record.Word(field))) return std::string(FlagText(*checked));
  return std::nullopt;
}

inline std::optional<StoreRule> StoreFlag(RecordView& record, FieldId field, std::string_view text) {
  const auto checked = FlagChecked(ParseNumber(text));
  // Thrown before SetWord, so a refused text leaves the field as it was.
  if (!checked) throw NotOneOfError(text, {FlagText(false), FlagText(true)});
  record.SetWord(field, FlagWord(*checked));
  return std::nullopt;
}

inline constexpr KindCodec flagKind{wordSize, ShowFlag, StoreFlag, AlwaysChanges<TripChangeReason::FlagNotShown>};

}  // namespace kelvorn::kinds
