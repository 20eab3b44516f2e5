#pragma once
// The rows of the field table, in layout order. Only the files that check the rows at compile time
// include this (item_record.cpp their order, field_texts.cpp that each kind suits its fields' sizes);
// everything else reads them through RecordFields() and FieldOf().

#include <array>

#include "items/item_record.h"

namespace kelvorn {

namespace field_table {

constexpr std::optional<std::size_t> none = std::nullopt;

constexpr EditingRules plain{};
constexpr EditingRules nameText{false, NameLength, CodePage::Western1252, false};
constexpr EditingRules capitals{true, 0, CodePage::Western1252, false};
constexpr EditingRules eastEuropean{false, 0, CodePage::EastEuropean1250, false};
constexpr EditingRules noneUnlessUnique{false, 0, CodePage::Western1252, true};

#define FIELD(field, hif, itm, size, kind) FIELD_EDITED(field, hif, itm, size, kind, plain)
#define FIELD_EDITED(field, hif, itm, size, kind, editing) \
  RecordField{FieldId::field, #field, hif, itm, size, FieldKind::kind, editing}

inline constexpr std::array<RecordField, FieldCount> rows{{
    FIELD(Unknown0, 0, 0, 4, Raw),
    FIELD(Unknown4, 4, 4, 4, Raw),
    FIELD(Unknown8, 8, 8, 4, Raw),
    FIELD(Unknown12, 12, 12, 4, Raw),
    FIELD(Unknown16, 16, 16, 4, Raw),
    FIELD(Unknown20, 20, 20, 4, Raw),
    FIELD(Unknown24, 24, 24, 4, Raw),
    FIELD(ItmOnly28, none, 28, 4, Raw),
    FIELD_EDITED(UniCode, 28, 32, 4, Number, capitals),
    FIELD_EDITED(CheckCode, 32, 36, 4, Number, capitals),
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
    FIELD_EDITED(Name, 89, 93, NameSize, Name, nameText),
    FIELD_EDITED(IdentifiedName, 153, 157, NameSize, Name, nameText),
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
    FIELD_EDITED(UniqueNumber, 336, 340, 4, CatalogueCode, noneUnlessUnique),
    FIELD(FireDamageMin, 340, 344, 4, Number),
    FIELD(FireDamageMax, 344, 348, 4, Number),
    FIELD(LightningDamageMin, 348, 352, 4, Number),
    FIELD(LightningDamageMax, 352, 356, 4, Number),
    FIELD(Unknown356, 356, 360, 4, Raw),
    FIELD_EDITED(Prefix, 360, 364, 1, CatalogueCode, eastEuropean),
    FIELD_EDITED(Suffix, 361, 365, 1, CatalogueCode, eastEuropean),
    FIELD(Unknown362, 362, 366, 1, Raw),
    FIELD(Unknown363, 363, 367, 1, Raw),
    FIELD(Pfv, 364, 368, 4, Number),
    FIELD(Sfv, 368, 372, 4, Number),
    FIELD(Pfn, 372, 376, 4, Number),
    FIELD(Sfn, 376, 380, 4, Number),
    FIELD(StrRequired, 380, 384, 1, Number),
    FIELD(MagRequired, 381, 385, 1, Number),
    FIELD(DexRequired, 382, 386, 1, Number),
    FIELD_EDITED(VitRequired, 383, 387, 1, Number, capitals),
    FIELD(UseAllowed, 384, 388, 4, Flag),
    FIELD_EDITED(TransferCode, 388, 392, 4, TransferCode, capitals),
    FIELD(Unknown392, 392, 396, 4, Raw),
    FIELD(HifOnly396, 396, none, 4, Raw),
}};

#undef FIELD
#undef FIELD_EDITED

}  // namespace field_table

}  // namespace kelvorn
