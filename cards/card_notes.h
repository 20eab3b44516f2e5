#pragma once
// The card's notes, one function per surprise the game has in store: each gives the note's kind,
// the fields it concerns and the words its wording is filled with (note_words.cpp).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cards/card_note.h"
#include "cards/game_readings.h"
#include "cards/item_card.h"
#include "game/item_rebuild.h"

namespace kelvorn {

// Where a power line comes from: the prefix or suffix byte, or a unique's power list.
struct PowerSource {
  FieldId field;     // Prefix, Suffix or UniqueNumber
  NotePhrase words;  // "Prefix 1F", "power 2 of the unique 05"
};

PowerSource AffixSource(FieldId byte, std::uint8_t value);
PowerSource UniquePowerSource(std::size_t power, std::int32_t uniqueNumber);

CardNote EmptySlotNote(std::int32_t itemType);
CardNote QualityNote(std::uint8_t quality);
CardNote IdentifiedNote(std::int32_t identified);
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
CardNote ZeroNumbersNote(const PowerSource& source, const std::vector<FieldId>& numberFields, const std::string& line);
// `repeated`: none where the card cannot know the text; `fromOutsideTheBox`: the text is one the
// game wrote for another box, which the facts take to be so but cannot settle.
CardNote PreviousTextNote(const PowerSource& source, const std::vector<FieldId>& tested,
                          const std::optional<std::string>& repeated, bool fromOutsideTheBox);
CardNote UniquePastTableNote(std::int32_t number, std::size_t tableSize, ItemFormat game);
// Each requirement with the value the game reads.
CardNote RequirementsCancelNote(const std::vector<std::pair<FieldId, std::int32_t>>& requirements);
CardNote GameReadsOtherwiseNote(FieldId field, std::int32_t value, const GameReading& reading);
// A power whose text has a sign of its own in front of a number that has one too.
CardNote LiteralSignNote(const PowerSource& source, char sign, FieldId field, std::int32_t value,
                         const std::string& line);
// A power that prints the first of `fields` for them all, while the others hold other amounts.
CardNote ReadsOnlyOneNote(const PowerSource& source, const std::string& line, FieldId read,
                          const std::vector<std::pair<FieldId, std::int32_t>>& others);
CardNote SpellLevelSlipNote(const PowerSource& source, const std::string& line, std::int32_t spellLevel);
CardNote BlankPowerLineNote(const PowerSource& source, const std::vector<FieldId>& fields);
CardNote HellfireMiscLinesNote(std::int32_t miscId, const std::vector<std::string>& hellfireLines);
CardNote StrengthStillRequiredNote(const PowerSource& source, const std::string& powerLine, std::int32_t strRequired,
                                   const std::string& requirementLine);
CardNote ChargesWithoutMaxNote(std::int32_t charges);
// Each changed field with its value in the record and in the rebuilt one.
CardNote RebuiltDifferentlyNote(const RecordView& record, const RecordView& rebuilt,
                                const std::vector<FieldChange>& changes);
// `reason`: why the rebuild does not make this kind of item, in the rebuild's own words.
CardNote NotRebuiltHereNote(const std::string& reason);

}  // namespace kelvorn
