#include "game/game_values.h"

namespace kelvorn {

namespace {

std::int32_t WordOfBytes(const RecordView& record, FieldId low, FieldId byte1, FieldId byte2, FieldId byte3) {
  const std::uint32_t word = std::uint32_t{record.Byte(low)} | std::uint32_t{record.Byte(byte1)} << 8 |
                             std::uint32_t{record.Byte(byte2)} << 16 | std::uint32_t{record.Byte(byte3)} << 24;
  return static_cast<std::int32_t>(word);
}

void SetWordOfBytes(RecordView& record, std::int32_t value, FieldId low, FieldId byte1, FieldId byte2, FieldId byte3) {
  const auto word = static_cast<std::uint32_t>(value);
  const FieldId bytes[] = {low, byte1, byte2, byte3};
  for (std::size_t i = 0; i < 4; ++i) record.SetByte(bytes[i], static_cast<std::uint8_t>(word >> (8 * i)));
}

std::int32_t SignedByte(std::uint32_t value) { return static_cast<std::int8_t>(value & 0xFF); }

}  // namespace

std::int32_t MiscId(const RecordView& record) {
  return WordOfBytes(record, FieldId::MagicStuff, FieldId::Unknown249, FieldId::Unknown250, FieldId::Unknown251);
}

std::int32_t SpellId(const RecordView& record) {
  return WordOfBytes(record, FieldId::Spell, FieldId::Unknown253, FieldId::Unknown254, FieldId::Unknown255);
}

void SetMiscId(RecordView& record, std::int32_t miscId) {
  SetWordOfBytes(record, miscId, FieldId::MagicStuff, FieldId::Unknown249, FieldId::Unknown250, FieldId::Unknown251);
}

void SetSpellId(RecordView& record, std::int32_t spellId) {
  SetWordOfBytes(record, spellId, FieldId::Spell, FieldId::Unknown253, FieldId::Unknown254, FieldId::Unknown255);
}

// The game's item structure declares these as plain chars and marks only the magic requirement
// unsigned. We read them signed, as the game's compiler made plain char; nothing the game prints
// from its own items settles it beyond doubt.
std::int32_t GameValue(const RecordView& record, FieldId field) {
  switch (field) {
    case FieldId::Prefix:
    case FieldId::Suffix:
    case FieldId::StrRequired:
    case FieldId::DexRequired: return SignedByte(record.Byte(field));
    case FieldId::SpellLevel: return SignedByte(static_cast<std::uint32_t>(record.Word(field)));
    case FieldId::MagicStuff: return MiscId(record);
    case FieldId::Spell: return SpellId(record);
    default: return record.Value(field);
  }
}

}  // namespace kelvorn
