#pragma once
// The wording of the card's notes, one function per surprise the game has in store.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/item_card.h"

namespace kelvorn {

// Where a power line comes from: the prefix or suffix byte, or a unique's power list.
struct PowerSource {
  FieldId field;            // Prefix, Suffix or UniqueNumber
  std::string description;  // "Prefix 1F", "power 2 of unique item 05"
};

CardNote EmptySlotNote();
CardNote QualityNote(std::uint8_t quality);
CardNote NameRunsOnNote(const std::vector<FieldId>& fieldsRead);
CardNote LostLinesNote(const std::vector<CardLine>& lost);
CardNote WideLineNote(const CardLine& line, int boxWidth);
// `fields`: MagicStuff or Spell, then those of its upper bytes that are not 0.
CardNote UpperMiscBytesNote(const std::vector<FieldId>& fields, std::int32_t miscId,
                            const std::vector<std::string>& hiddenLines);
CardNote UpperSpellBytesNote(const std::vector<FieldId>& fields, std::int32_t spellId,
                             std::optional<std::string_view> hiddenName);
CardNote UnnamedSpellNote(std::int32_t spellId, ItemFormat game, const std::string& line);
CardNote ZeroPowerByteNote(FieldId byte, const std::string& line);
CardNote CatchAllPowerNote(const PowerSource& source, ItemFormat game);
CardNote ZeroNumbersNote(const PowerSource& source, const std::vector<FieldId>& numberFields,
                         const std::string& line);
CardNote PreviousTextNote(const PowerSource& source, const std::vector<FieldId>& tested,
                          const std::optional<std::string>& repeated);
CardNote UniquePastTableNote(std::int32_t number, std::size_t tableSize, ItemFormat game);
CardNote RequirementsCancelNote(const std::vector<std::pair<FieldId, std::int32_t>>& requirements);

}  // namespace kelvorn
