#pragma once
// The one list of the record's fields, in layout order, from which FieldId and the field table's rows
// are made (item_record.h, field_table.h). A new field is one line here. Each line:
//   FIELD(name, HIF offset, ITM offset, size, kind, editing rules,
//         shown, stored, rebuilt, alias)
// - name: the field's name, also on the command line and in scripts; never renamed. alias: the name
//   of its meaning, where one became known after the name was given ("" for none); either is taken.
// - offsets: `none` where the layout lacks the field. kind: FieldKind. editing rules: field_table.h.
// - shown, stored: the field's place (from 1) in the order in which the main window's load shows its
//   boxes and its save stores them; 0 where the window has no box of its own for it. The order
//   matters where a command stops part way (windows/Glavni_orders.h).
// - rebuilt: where a rebuilt item gets the field from (RebuiltFrom, item_record.h).

#define KELVORN_RECORD_FIELDS(FIELD)                                                     \
  FIELD(Unknown0, 0, 0, 4, Raw, plain, 0, 0, Elsewhere, "")                              \
  FIELD(Unknown4, 4, 4, 4, Raw, plain, 0, 0, Elsewhere, "")                              \
  FIELD(Unknown8, 8, 8, 4, Raw, plain, 0, 0, Elsewhere, "")                              \
  FIELD(Unknown12, 12, 12, 4, Raw, plain, 0, 0, Elsewhere, "")                           \
  FIELD(Unknown16, 16, 16, 4, Raw, plain, 0, 0, Elsewhere, "")                           \
  FIELD(Unknown20, 20, 20, 4, Raw, plain, 0, 0, Elsewhere, "")                           \
  FIELD(Unknown24, 24, 24, 4, Raw, plain, 0, 0, Elsewhere, "")                           \
  FIELD(ItmOnly28, none, 28, 4, Raw, plain, 0, 0, Elsewhere, "")                         \
  FIELD(UniCode, 28, 32, 4, Number, capitals, 34, 37, FromSeed, "")                      \
  FIELD(CheckCode, 32, 36, 4, Number, capitals, 35, 38, FromSeed, "")                    \
  FIELD(ItemType, 36, 40, 4, CatalogueCode, plain, 0, 57, FromSeed, "")                  \
  FIELD(Unknown40, 40, 44, 4, Raw, plain, 0, 0, Elsewhere, "")                           \
  FIELD(Unknown44, 44, 48, 4, Raw, plain, 0, 0, Elsewhere, "")                           \
  FIELD(Unknown48, 48, 52, 4, Raw, plain, 0, 0, Elsewhere, "")                           \
  FIELD(Unknown52, 52, 56, 4, Raw, plain, 0, 0, Elsewhere, "")                           \
  FIELD(Unknown56, 56, 60, 4, Raw, plain, 0, 0, Elsewhere, "")                           \
  FIELD(Unknown60, 60, 64, 4, Raw, plain, 0, 0, Elsewhere, "")                           \
  FIELD(Unknown64, 64, 68, 4, Raw, plain, 0, 0, Elsewhere, "")                           \
  FIELD(Unknown68, 68, 72, 4, Raw, plain, 0, 0, Elsewhere, "")                           \
  FIELD(Unknown72, 72, 76, 4, Raw, plain, 0, 0, Elsewhere, "")                           \
  FIELD(Unknown76, 76, 80, 4, Raw, plain, 0, 0, Elsewhere, "")                           \
  FIELD(Unknown80, 80, 84, 4, Raw, plain, 0, 0, Elsewhere, "")                           \
  FIELD(Identified, 84, 88, 4, Flag, plain, 4, 4, Kept, "")                              \
  FIELD(Quality, 88, 92, 1, Quality, plain, 3, 3, Kept, "")                              \
  FIELD(Name, 89, 93, NameSize, Name, nameText, 1, 1, FromSeed, "")                      \
  FIELD(IdentifiedName, 153, 157, NameSize, Name, nameText, 2, 2, FromSeed, "")          \
  FIELD(EquipPlace, 217, 221, 1, CatalogueCode, plain, 0, 46, FromSeed, "")              \
  FIELD(ItemClass, 218, 222, 1, CatalogueCode, plain, 0, 47, FromSeed, "")               \
  FIELD(Unknown219, 219, 223, 1, Raw, plain, 0, 0, Elsewhere, "")                        \
  FIELD(Graphic, 220, 224, 4, CatalogueCode, plain, 0, 48, FromSeed, "")                 \
  FIELD(UnidPrice, 224, 228, 4, Number, plain, 37, 35, FromSeed, "")                     \
  FIELD(Price, 228, 232, 4, Number, plain, 36, 34, FromSeed, "")                         \
  FIELD(MinDamage, 232, 236, 4, Number, plain, 14, 14, FromSeed, "")                     \
  FIELD(MaxDamage, 236, 240, 4, Number, plain, 15, 15, FromSeed, "")                     \
  FIELD(Armor, 240, 244, 4, Number, plain, 20, 20, FromSeed, "")                         \
  FIELD(MagicSpec2, 244, 248, 1, CatalogueCode, plain, 0, 56, FromSeed, "")              \
  FIELD(MagicSpec1, 245, 249, 1, CatalogueCode, plain, 0, 53, FromSeed, "")              \
  FIELD(CombatSpec, 246, 250, 1, CatalogueCode, plain, 0, 54, FromSeed, "")              \
  FIELD(AddDamageKind, 247, 251, 1, CatalogueCode, plain, 0, 55, FromSeed, "")           \
  FIELD(MagicStuff, 248, 252, 1, CatalogueCode, plain, 0, 51, FromSeed, "")              \
  FIELD(Unknown249, 249, 253, 1, Raw, plain, 0, 0, FromSeed, "MagicStuffByte1")          \
  FIELD(Unknown250, 250, 254, 1, Raw, plain, 0, 0, FromSeed, "MagicStuffByte2")          \
  FIELD(Unknown251, 251, 255, 1, Raw, plain, 0, 0, FromSeed, "MagicStuffByte3")          \
  FIELD(Spell, 252, 256, 1, CatalogueCode, plain, 0, 52, FromSeed, "")                   \
  FIELD(Unknown253, 253, 257, 1, Raw, plain, 0, 0, FromSeed, "SpellByte1")               \
  FIELD(Unknown254, 254, 258, 1, Raw, plain, 0, 0, FromSeed, "SpellByte2")               \
  FIELD(Unknown255, 255, 259, 1, Raw, plain, 0, 0, FromSeed, "SpellByte3")               \
  FIELD(Charges, 256, 260, 4, Number, plain, 18, 18, Kept, "")                           \
  FIELD(MaxCharges, 260, 264, 4, Number, plain, 19, 19, Kept, "")                        \
  FIELD(Durability, 264, 268, 4, Number, plain, 16, 16, Kept, "")                        \
  FIELD(MaxDurability, 268, 272, 4, Number, plain, 17, 17, Kept, "")                     \
  FIELD(PctDamage, 272, 276, 4, Number, plain, 24, 24, FromSeed, "")                     \
  FIELD(PctToHit, 276, 280, 4, Number, plain, 25, 25, FromSeed, "")                      \
  FIELD(PctArmor, 280, 284, 4, Number, plain, 26, 26, FromSeed, "")                      \
  FIELD(AddStr, 284, 288, 4, Number, plain, 10, 10, FromSeed, "")                        \
  FIELD(AddMag, 288, 292, 4, Number, plain, 11, 11, FromSeed, "")                        \
  FIELD(AddDex, 292, 296, 4, Number, plain, 12, 12, FromSeed, "")                        \
  FIELD(AddVit, 296, 300, 4, Number, plain, 13, 13, FromSeed, "")                        \
  FIELD(ResFire, 300, 304, 4, Number, plain, 21, 21, FromSeed, "")                       \
  FIELD(ResLightning, 304, 308, 4, Number, plain, 22, 22, FromSeed, "")                  \
  FIELD(ResMagic, 308, 312, 4, Number, plain, 23, 23, FromSeed, "")                      \
  FIELD(Mana, 312, 316, 4, Fixed, plain, 44, 44, FromSeed, "")                           \
  FIELD(Life, 316, 320, 4, Fixed, plain, 45, 45, FromSeed, "")                           \
  FIELD(AddDamage2, 320, 324, 4, Number, plain, 28, 29, FromSeed, "")                    \
  FIELD(DamageFromEnemies, 324, 328, 4, Number, plain, 38, 28, FromSeed, "")             \
  FIELD(LightRadius, 328, 332, 4, Number, plain, 27, 27, FromSeed, "")                   \
  FIELD(SpellLevel, 332, 336, 4, SpellLevel, plain, 43, 43, LowWordFromSeed, "")         \
  FIELD(UniqueNumber, 336, 340, 4, CatalogueCode, noneUnlessUnique, 0, 58, FromSeed, "") \
  FIELD(FireDamageMin, 340, 344, 4, Number, plain, 29, 32, FromSeed, "")                 \
  FIELD(FireDamageMax, 344, 348, 4, Number, plain, 30, 33, FromSeed, "")                 \
  FIELD(LightningDamageMin, 348, 352, 4, Number, plain, 31, 30, FromSeed, "")            \
  FIELD(LightningDamageMax, 352, 356, 4, Number, plain, 32, 31, FromSeed, "")            \
  FIELD(Unknown356, 356, 360, 4, Raw, plain, 0, 0, FromSeed, "TargetArmor")              \
  FIELD(Prefix, 360, 364, 1, CatalogueCode, eastEuropean, 0, 49, FromSeed, "")           \
  FIELD(Suffix, 361, 365, 1, CatalogueCode, eastEuropean, 0, 50, FromSeed, "")           \
  FIELD(Unknown362, 362, 366, 1, Raw, plain, 0, 0, Elsewhere, "")                        \
  FIELD(Unknown363, 363, 367, 1, Raw, plain, 0, 0, Elsewhere, "")                        \
  FIELD(Pfv, 364, 368, 4, Number, plain, 39, 39, FromSeed, "")                           \
  FIELD(Sfv, 368, 372, 4, Number, plain, 40, 40, FromSeed, "")                           \
  FIELD(Pfn, 372, 376, 4, Number, plain, 41, 41, FromSeed, "")                           \
  FIELD(Sfn, 376, 380, 4, Number, plain, 42, 42, FromSeed, "")                           \
  FIELD(StrRequired, 380, 384, 1, Number, plain, 6, 6, FromSeed, "")                     \
  FIELD(MagRequired, 381, 385, 1, Number, plain, 7, 7, FromSeed, "")                     \
  FIELD(DexRequired, 382, 386, 1, Number, plain, 8, 8, FromSeed, "")                     \
  FIELD(VitRequired, 383, 387, 1, Number, capitals, 9, 9, Elsewhere, "")                 \
  FIELD(UseAllowed, 384, 388, 4, Flag, plain, 5, 5, Elsewhere, "")                       \
  FIELD(TransferCode, 388, 392, 4, TransferCode, capitals, 33, 36, FromSeed, "")         \
  FIELD(Unknown392, 392, 396, 4, Raw, plain, 0, 0, Elsewhere, "")                        \
  FIELD(HifOnly396, 396, none, 4, Raw, plain, 0, 0, FromSeed, "HellfireEffects")
