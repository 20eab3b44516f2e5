#include "items/item_record.h"

#include <stdexcept>
#include <string>

namespace kelvorn {

ItemRecord HifRecord{};
ItemRecord ItmRecord{};

namespace {

constexpr std::optional<std::size_t> none = std::nullopt;

#define FIELD(field, hif, itm, size, kind) RecordField{FieldId::field, #field, hif, itm, size, FieldKind::kind}

constexpr std::array<RecordField, FieldCount> fieldTable{{
    FIELD(Unknown0, 0, 0, 4, Raw),
    FIELD(Unknown4, 4, 4, 4, Raw),
    FIELD(Unknown8, 8, 8, 4, Raw),
    FIELD(Unknown12, 12, 12, 4, Raw),
    FIELD(Unknown16, 16, 16, 4, Raw),
    FIELD(Unknown20, 20, 20, 4, Raw),
    FIELD(Unknown24, 24, 24, 4, Raw),
    FIELD(ItmOnly28, none, 28, 4, Raw),
    FIELD(UniCode, 28, 32, 4, Number),
    FIELD(CheckCode, 32, 36, 4, Number),
    FIELD(ItemType, 36, 40, 4, CatalogueCode),
    FIELD(Unknown40, 40, 44, 4, Raw),
    FIELD(Unknown44, 44, 48, 4, Raw),
    FIELD(Unknown48, 48, 52, 4, Raw),
    FIELD(Unknown52, 52, 56, 4, Raw),
    FIELD(Unknown56, 56, 60, 4, Raw),
    FIELD(Unknown60, 60, 64, 4, Raw),
    FIELD(Unknown64, 64, 68, 4, Raw),
    FIELD(Unknown68, 68, 72, 4, Raw),
    FIELD(Unknown72, 72, 76, 4, Raw),
    FIELD(Unknown76, 76, 80, 4, Raw),
    FIELD(Unknown80, 80, 84, 4, Raw),
    FIELD(Identified, 84, 88, 4, Flag),
    FIELD(Quality, 88, 92, 1, Quality),
    FIELD(Name, 89, 93, NameSize, Name),
    FIELD(IdentifiedName, 153, 157, NameSize, Name),
    FIELD(EquipPlace, 217, 221, 1, CatalogueCode),
    FIELD(ItemClass, 218, 222, 1, CatalogueCode),
    FIELD(Unknown219, 219, 223, 1, Raw),
    FIELD(Graphic, 220, 224, 4, CatalogueCode),
    FIELD(UnidPrice, 224, 228, 4, Number),
    FIELD(Price, 228, 232, 4, Number),
    FIELD(MinDamage, 232, 236, 4, Number),
    FIELD(MaxDamage, 236, 240, 4, Number),
    FIELD(Armor, 240, 244, 4, Number),
    FIELD(MagicSpec2, 244, 248, 1, CatalogueCode),
    FIELD(MagicSpec1, 245, 249, 1, CatalogueCode),
    FIELD(CombatSpec, 246, 250, 1, CatalogueCode),
    FIELD(AddDamageKind, 247, 251, 1, CatalogueCode),
    FIELD(MagicStuff, 248, 252, 1, CatalogueCode),
    FIELD(Unknown249, 249, 253, 1, Raw),
    FIELD(Unknown250, 250, 254, 1, Raw),
    FIELD(Unknown251, 251, 255, 1, Raw),
    FIELD(Spell, 252, 256, 1, CatalogueCode),
    FIELD(Unknown253, 253, 257, 1, Raw),
    FIELD(Unknown254, 254, 258, 1, Raw),
    FIELD(Unknown255, 255, 259, 1, Raw),
    FIELD(Charges, 256, 260, 4, Number),
    FIELD(MaxCharges, 260, 264, 4, Number),
    FIELD(Durability, 264, 268, 4, Number),
    FIELD(MaxDurability, 268, 272, 4, Number),
    FIELD(PctDamage, 272, 276, 4, Number),
    FIELD(PctToHit, 276, 280, 4, Number),
    FIELD(PctArmor, 280, 284, 4, Number),
    FIELD(AddStr, 284, 288, 4, Number),
    FIELD(AddMag, 288, 292, 4, Number),
    FIELD(AddDex, 292, 296, 4, Number),
    FIELD(AddVit, 296, 300, 4, Number),
    FIELD(ResFire, 300, 304, 4, Number),
    FIELD(ResLightning, 304, 308, 4, Number),
    FIELD(ResMagic, 308, 312, 4, Number),
    FIELD(Mana, 312, 316, 4, Fixed),
    FIELD(Life, 316, 320, 4, Fixed),
    FIELD(AddDamage2, 320, 324, 4, Number),
    FIELD(DamageFromEnemies, 324, 328, 4, Number),
    FIELD(LightRadius, 328, 332, 4, Number),
    FIELD(SpellLevel, 332, 336, 4, SpellLevel),
    FIELD(UniqueNumber, 336, 340, 4, CatalogueCode),
    FIELD(FireDamageMin, 340, 344, 4, Number),
    FIELD(FireDamageMax, 344, 348, 4, Number),
    FIELD(LightningDamageMin, 348, 352, 4, Number),
    FIELD(LightningDamageMax, 352, 356, 4, Number),
    FIELD(Unknown356, 356, 360, 4, Raw),
    FIELD(Prefix, 360, 364, 1, CatalogueCode),
    FIELD(Suffix, 361, 365, 1, CatalogueCode),
    FIELD(Unknown362, 362, 366, 1, Raw),
    FIELD(Unknown363, 363, 367, 1, Raw),
    FIELD(Pfv, 364, 368, 4, Number),
    FIELD(Sfv, 368, 372, 4, Number),
    FIELD(Pfn, 372, 376, 4, Number),
    FIELD(Sfn, 376, 380, 4, Number),
    FIELD(StrRequired, 380, 384, 1, Number),
    FIELD(MagRequired, 381, 385, 1, Number),
    FIELD(DexRequired, 382, 386, 1, Number),
    FIELD(VitRequired, 383, 387, 1, Number),
    FIELD(UseAllowed, 384, 388, 4, Flag),
    FIELD(TransferCode, 388, 392, 4, TransferCode),
    FIELD(Unknown392, 392, 396, 4, Raw),
    FIELD(HifOnly396, 396, none, 4, Raw),
}};

#undef FIELD

constexpr bool RowsFollowFieldIds() {
  for (std::size_t row = 0; row < fieldTable.size(); ++row) {
    if (static_cast<std::size_t>(fieldTable[row].id) != row) return false;
  }
  return true;
}
static_assert(RowsFollowFieldIds(), "field table rows must follow the order of FieldId");

// Each kind's texts are made for fields of one size; names and words have no other size.
constexpr bool KindsFitSizes() {
  for (const RecordField& field : fieldTable) {
    switch (field.kind) {
      case FieldKind::Name:
        if (field.size != NameSize) return false;
        break;
      case FieldKind::Quality:
        if (field.size != 1) return false;
        break;
      case FieldKind::Fixed:
      case FieldKind::SpellLevel:
      case FieldKind::Flag:
      case FieldKind::TransferCode:
        if (field.size != 4) return false;
        break;
      case FieldKind::Number:
      case FieldKind::CatalogueCode:
      case FieldKind::Raw:
        if (field.size != 1 && field.size != 4) return false;
        break;
    }
  }
  return true;
}
static_assert(KindsFitSizes(), "a field's kind must suit its size");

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

}  // namespace kelvorn
