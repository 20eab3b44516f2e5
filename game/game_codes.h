#pragma once
// The game's codes by the names its own source gives them (ITYPE_SWORD, IMISC_STAFF, ISPL_FIREDAM),
// read from the tables that list them, so that the rules of game/ name a code and never write its
// number a second time. A name that no table lists is a fault of the program (std::logic_error).

#include <cstdint>
#include <string_view>

namespace kelvorn {

std::int32_t ItemTypeCode(std::string_view name);    // ItemType (item_types.tsv)
std::int32_t ItemClassCode(std::string_view name);   // ItemClass (item_classes.tsv)
std::int32_t EquipPlaceCode(std::string_view name);  // EquipPlace (equip_locations.tsv)
std::int32_t GraphicCode(std::string_view name);     // Graphic (item_cursors.tsv)
std::int32_t MiscIdCode(std::string_view name);      // MagicStuff and its upper bytes (misc_ids.tsv)
std::int32_t SpellCode(std::string_view name);       // Spell and its upper bytes (spells.tsv)
// A bit of the four special-effect bytes MagicSpec2 (lowest) .. AddDamageKind, as one word
// (item_flags.tsv).
std::uint32_t EffectBit(std::string_view name);
// A bit of Hellfire's HifOnly396 (item_damac_flags_hellfire.tsv).
std::uint32_t HellfireEffectBit(std::string_view name);

}  // namespace kelvorn
