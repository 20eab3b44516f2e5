#pragma once
// Record fields as the game itself reads them: some bytes are signed chars there, and two fields
// are only the low byte of a larger number of the game's.

#include <cstdint>

#include "items/item_record.h"

namespace kelvorn {

// The game's 4-byte misc id: MagicStuff with Unknown249..Unknown251 as its upper bytes.
std::int32_t MiscId(const RecordView& record);
// The game's 4-byte spell id: Spell with Unknown253..Unknown255 as its upper bytes.
std::int32_t SpellId(const RecordView& record);
// The same two numbers stored, all four bytes of each.
void SetMiscId(RecordView& record, std::int32_t miscId);
void SetSpellId(RecordView& record, std::int32_t spellId);

// A field's value as the game reads it: Prefix, Suffix, StrRequired and DexRequired as signed
// bytes, SpellLevel as the signed low byte of its word, MagicStuff and Spell as the whole misc and
// spell ids; every other field as RecordView::Value reads it.
std::int32_t GameValue(const RecordView& record, FieldId field);

}  // namespace kelvorn
