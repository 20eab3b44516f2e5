#include "item_record.h"

#include <stdexcept>
#include <string>

ItemRecord HifRecord{};
ItemRecord ItmRecord{};

namespace {

constexpr std::optional<std::size_t> none = std::nullopt;

#define FIELD(field, hif, itm, size) RecordField{FieldId::field, #field, hif, itm, size}

constexpr std::array<RecordField, FieldCount> fieldTable{{
    FIELD(Unknown0, 0, 0, 4),
    FIELD(Unknown4, 4, 4, 4),
    FIELD(Unknown8, 8, 8, 4),
    FIELD(Unknown12, 12, 12, 4),
    FIELD(Unknown16, 16, 16, 4),
    FIELD(Unknown20, 20, 20, 4),
    FIELD(Unknown24, 24, 24, 4),
    FIELD(ItmOnly28, none, 28, 4),
    FIELD(UniCode, 28, 32, 4),
    FIELD(CheckCode, 32, 36, 4),
    FIELD(ItemType, 36, 40, 4),
    FIELD(Unknown40, 40, 44, 4),
    FIELD(Unknown44, 44, 48, 4),
    FIELD(Unknown48, 48, 52, 4),
    FIELD(Unknown52, 52, 56, 4),
    FIELD(Unknown56, 56, 60, 4),
    FIELD(Unknown60, 60, 64, 4),
    FIELD(Unknown64, 64, 68, 4),
    FIELD(Unknown68, 68, 72, 4),
    FIELD(Unknown72, 72, 76, 4),
    FIELD(Unknown76, 76, 80, 4),
    FIELD(Unknown80, 80, 84, 4),
    FIELD(Identified, 84, 88, 4),
    FIELD(Quality, 88, 92, 1),
    FIELD(Name, 89, 93, NameSize),
    FIELD(IdentifiedName, 153, 157, NameSize),
    FIELD(EquipPlace, 217, 221, 1),
    FIELD(ItemClass, 218, 222, 1),
    FIELD(Unknown219, 219, 223, 1),
    FIELD(Graphic, 220, 224, 4),
    FIELD(UnidPrice, 224, 228, 4),
    FIELD(Price, 228, 232, 4),
    FIELD(MinDamage, 232, 236, 4),
    FIELD(MaxDamage, 236, 240, 4),
    FIELD(Armor, 240, 244, 4),
    FIELD(MagicSpec2, 244, 248, 1),
    FIELD(MagicSpec1, 245, 249, 1),
    FIELD(CombatSpec, 246, 250, 1),
    FIELD(AddDamageKind, 247, 251, 1),
    FIELD(MagicStuff, 248, 252, 1),
    FIELD(Unknown249, 249, 253, 1),
    FIELD(Unknown250, 250, 254, 1),
    FIELD(Unknown251, 251, 255, 1),
    FIELD(Spell, 252, 256, 1),
    FIELD(Unknown253, 253, 257, 1),
    FIELD(Unknown254, 254, 258, 1),
    FIELD(Unknown255, 255, 259, 1),
    FIELD(Charges, 256, 260, 4),
    FIELD(MaxCharges, 260, 264, 4),
    FIELD(Durability, 264, 268, 4),
    FIELD(MaxDurability, 268, 272, 4),
    FIELD(PctDamage, 272, 276, 4),
    FIELD(PctToHit, 276, 280, 4),
    FIELD(PctArmor, 280, 284, 4),
    FIELD(AddStr, 284, 288, 4),
    FIELD(AddMag, 288, 292, 4),
    FIELD(AddDex, 292, 296, 4),
    FIELD(AddVit, 296, 300, 4),
    FIELD(ResFire, 300, 304, 4),
    FIELD(ResLightning, 304, 308, 4),
    FIELD(ResMagic, 308, 312, 4),
    FIELD(Mana, 312, 316, 4),
    FIELD(Life, 316, 320, 4),
    FIELD(AddDamage2, 320, 324, 4),
    FIELD(DamageFromEnemies, 324, 328, 4),
    FIELD(LightRadius, 328, 332, 4),
    FIELD(SpellLevel, 332, 336, 4),
    FIELD(UniqueNumber, 336, 340, 4),
    FIELD(FireDamageMin, 340, 344, 4),
    FIELD(FireDamageMax, 344, 348, 4),
    FIELD(LightningDamageMin, 348, 352, 4),
    FIELD(LightningDamageMax, 352, 356, 4),
    FIELD(Unknown356, 356, 360, 4),
    FIELD(Prefix, 360, 364, 1),
    FIELD(Suffix, 361, 365, 1),
    FIELD(Unknown362, 362, 366, 1),
    FIELD(Unknown363, 363, 367, 1),
    FIELD(Pfv, 364, 368, 4),
    FIELD(Sfv, 368, 372, 4),
    FIELD(Pfn, 372, 376, 4),
    FIELD(Sfn, 376, 380, 4),
    FIELD(StrRequired, 380, 384, 1),
    FIELD(MagRequired, 381, 385, 1),
    FIELD(DexRequired, 382, 386, 1),
    FIELD(VitRequired, 383, 387, 1),
    FIELD(UseAllowed, 384, 388, 4),
    FIELD(TransferCode, 388, 392, 4),
    FIELD(Unknown392, 392, 396, 4),
    FIELD(HifOnly396, 396, none, 4),
}};

#undef FIELD

constexpr bool RowsFollowFieldIds() {
  for (std::size_t row = 0; row < fieldTable.size(); ++row) {
    if (static_cast<std::size_t>(fieldTable[row].id) != row) return false;
  }
  return true;
}
static_assert(RowsFollowFieldIds(), "field table rows must follow the order of FieldId");

}  // namespace

const std::array<RecordField, FieldCount>& RecordFields() { return fieldTable; }

const RecordField& FieldOf(FieldId id) { return fieldTable[static_cast<std::size_t>(id)]; }

std::optional<std::size_t> OffsetOf(FieldId id, ItemFormat format) {
  switch (format) {
    case ItemFormat::Hif: return FieldOf(id).hifOffset;
    case ItemFormat::Itm: return FieldOf(id).itmOffset;
    case ItemFormat::None: break;
  }
  return none;
}

RecordView::RecordView(ItemRecord& bytes, ItemFormat format) : bytes_(bytes), format_(format) {
  if (format == ItemFormat::None) throw std::logic_error("a record view needs the HIF or ITM layout");
}

std::size_t RecordView::Place(FieldId id, std::size_t size) const {
  const RecordField& field = FieldOf(id);
  const auto offset = OffsetOf(id, format_);
  if (!offset) throw std::logic_error(std::string(field.name) + " is not part of this layout");
  if (field.size != size) throw std::logic_error(std::string(field.name) + " has another size");
  return *offset;
}

std::uint8_t RecordView::Byte(FieldId id) const { return bytes_[Place(id, 1)]; }

void RecordView::SetByte(FieldId id, std::uint8_t value) { bytes_[Place(id, 1)] = value; }

std::int32_t RecordView::Word(FieldId id) const {
  const std::size_t at = Place(id, 4);
  const std::uint32_t word = std::uint32_t{bytes_[at]} | std::uint32_t{bytes_[at + 1]} << 8 |
                             std::uint32_t{bytes_[at + 2]} << 16 | std::uint32_t{bytes_[at + 3]} << 24;
  return static_cast<std::int32_t>(word);
}

void RecordView::SetWord(FieldId id, std::int32_t value) {
  const std::size_t at = Place(id, 4);
  const auto word = static_cast<std::uint32_t>(value);
  for (std::size_t i = 0; i < 4; ++i) bytes_[at + i] = static_cast<std::uint8_t>(word >> (8 * i));
}

std::int32_t RecordView::Value(FieldId id) const {
  return FieldOf(id).size == 1 ? Byte(id) : Word(id);
}

void RecordView::SetValue(FieldId id, std::int32_t value) {
  if (FieldOf(id).size == 1) {
    SetByte(id, static_cast<std::uint8_t>(value));
  } else {
    SetWord(id, value);
  }
}

NameBytes RecordView::NameField(FieldId id) const {
  const std::size_t at = Place(id, NameSize);
  NameBytes name{};
  for (std::size_t i = 0; i < NameSize; ++i) name[i] = bytes_[at + i];
  return name;
}

void RecordView::SetNameField(FieldId id, const NameBytes& name) {
  const std::size_t at = Place(id, NameSize);
  for (std::size_t i = 0; i < NameSize; ++i) bytes_[at + i] = name[i];
}

RecordView RecordOf(ItemFormat format) {
  switch (format) {
    case ItemFormat::Hif: return RecordView(HifRecord, format);
    case ItemFormat::Itm: return RecordView(ItmRecord, format);
    case ItemFormat::None: break;
  }
  throw std::logic_error("no record belongs to ItemFormat::None");
}
