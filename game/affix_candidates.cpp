#include "game/affix_candidates.h"

#include "game/game_codes.h"
#include "game/powers.h"

namespace kelvorn {

namespace {

struct TypeKinds {
  std::int32_t itemType;
  std::uint32_t kinds;
};

std::vector<TypeKinds> ReadTypeKinds() {
  const std::pair<const char*, std::uint32_t> names[] = {
      {"ITYPE_SWORD", AffixItemKinds::Weapon},  {"ITYPE_AXE", AffixItemKinds::Weapon},
      {"ITYPE_MACE", AffixItemKinds::Weapon},   {"ITYPE_BOW", AffixItemKinds::Bow},
      {"ITYPE_SHIELD", AffixItemKinds::Shield}, {"ITYPE_LARMOR", AffixItemKinds::Armor},
      {"ITYPE_HELM", AffixItemKinds::Armor},    {"ITYPE_MARMOR", AffixItemKinds::Armor},
      {"ITYPE_HARMOR", AffixItemKinds::Armor},  {"ITYPE_STAFF", AffixItemKinds::Staff},
      {"ITYPE_RING", AffixItemKinds::Misc},     {"ITYPE_AMULET", AffixItemKinds::Misc},
  };
  std::vector<TypeKinds> kinds;
  for (const auto& [name, bits] : names) kinds.push_back({ItemTypeCode(name), bits});
  return kinds;
}

// The game writes alignments as bytes: good 0x10, evil 0x01; a suffix is left out when the two
// bytes together make 0x11.
std::uint32_t AlignmentByte(AffixAlignment alignment) {
  switch (alignment) {
    case AffixAlignment::Good: return 0x10;
    case AffixAlignment::Evil: return 0x01;
    case AffixAlignment::Any: break;
  }
  return 0;
}

}  // namespace

std::uint32_t AffixKindsOfItemType(std::int32_t itemType) {
  static const std::vector<TypeKinds> kinds = ReadTypeKinds();
  for (const TypeKinds& entry : kinds) {
    if (entry.itemType == itemType) return entry.kinds;
  }
  return 0;
}

bool FitsItemKinds(const Affix& affix, std::uint32_t itemKinds) { return (affix.itemKinds & itemKinds) != 0; }

bool WithinLevels(const Affix& affix, const AffixQuery& query) {
  return (query.anyLowerLevel || affix.minLevel >= query.minLevel) && affix.minLevel <= query.maxLevel;
}

bool GoodEnough(const Affix& affix, bool onlyGood) { return !onlyGood || affix.useful; }

bool FitsOrdinaryStaff(const Affix& affix) {
  static const std::int32_t charges = PowerIdNamed("IPL_CHARGES");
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
    list.push_back(&affix);
    if (prefixes && affix.doubleChance) list.push_back(&affix);
  }
}

}  // namespace kelvorn
