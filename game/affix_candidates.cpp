/*
 * Builds the list of affixes an item may draw by putting each row of a game's table through
 * separate tests of item kind, level, usefulness, staff charges and alignment.
 * AffixKindsOfItemType gives the bit that a query carries in itemKinds. ListCandidates joins the
 * tests, and none of them keeps state between calls.
 */
#include "game/affix_candidates.h"

#include "game/game_codes.h"
#include "game/powers.h"

namespace kelvorn {

namespace {

struct TypeKinds {
  std::int32_t itemType;
  std::uint32_t kinds;
};

constexpr TypeKinds typeKinds[] = {
    {codes::ITYPE_SWORD, AffixItemKinds::Weapon},  {codes::ITYPE_AXE, AffixItemKinds::Weapon},
    {codes::ITYPE_MACE, AffixItemKinds::Weapon},   {codes::ITYPE_BOW, AffixItemKinds::Bow},
    {codes::ITYPE_SHIELD, AffixItemKinds::Shield}, {codes::ITYPE_LARMOR, AffixItemKinds::Armor},
    {codes::ITYPE_HELM, AffixItemKinds::Armor},    {codes::ITYPE_MARMOR, AffixItemKinds::Armor},
    {codes::ITYPE_HARMOR, AffixItemKinds::Armor},  {codes::ITYPE_STAFF, AffixItemKinds::Staff},
    {codes::ITYPE_RING, AffixItemKinds::Misc},     {codes::ITYPE_AMULET, AffixItemKinds::Misc},
};

// The game writes alignments as bytes: good 0x10, evil 0x01; a suffix is left out when the two
// bytes together make 0x11.
std::uint32_t AlignmentByte(AffixAlignment alignment) {
  switch (alignment) {
    case AffixAlignment::Good: return 0x10;
    case AffixAlignment::Evil: return 0x01;
    // Any adds no bit, so it clashes with neither side: 0x00 | 0x10 stays 0x10, while good with
    // evil gives 0x11.
    case AffixAlignment::Any: break;
  }
  return 0;
}

}  // namespace

// A type that typeKinds lacks gives 0, which FitsItemKinds refuses for every affix, so its list
// stays empty.
std::uint32_t AffixKindsOfItemType(std::int32_t itemType) {
  for (const TypeKinds& entry : typeKinds) {
    if (entry.itemType == itemType) return entry.kinds;
  }
  return 0;
}

bool FitsItemKinds(const Affix& affix, std::uint32_t itemKinds) { return (affix.itemKinds & itemKinds) != 0; }

// Both bounds are inclusive: between 5 and 10, levels 5 and 10 pass and 11 fails.
bool WithinLevels(const Affix& affix, const AffixQuery& query) {
  return (query.anyLowerLevel || affix.minLevel >= query.minLevel) && affix.minLevel <= query.maxLevel;
}

bool GoodEnough(const Affix& affix, bool onlyGood) { return !onlyGood || affix.useful; }

bool FitsOrdinaryStaff(const Affix& affix) {
  constexpr std::int32_t charges = codes::IPL_CHARGES;
  return affix.powerId != charges;
}

bool AlignmentsClash(AffixAlignment prefix, AffixAlignment suffix) {
  return (AlignmentByte(prefix) | AlignmentByte(suffix)) == 0x11;
}

void ListCandidates(const AffixQuery& query, ItemFormat game, std::vector<const Affix*>& list) {
  list.clear();
  const bool prefixes = query.kind == AffixKind::Prefix;
  for (const Affix& affix : Affixes(query.kind, game)) {
    if (!FitsItemKinds(affix, query.itemKinds) || !WithinLevels(affix, query) || !GoodEnough(affix, query.onlyGood)) {
      continue;
    }
    if (query.ordinaryStaff && !FitsOrdinaryStaff(affix)) continue;
    if (!prefixes && AlignmentsClash(query.prefixAlignment, affix.alignment)) continue;
    // The pointers lead into the static table behind Affixes, so they outlive the list.
    list.push_back(&affix);
    if (prefixes && affix.doubleChance) list.push_back(&affix);
  }
}

}  // namespace kelvorn
