#pragma once
// Which prefixes and suffixes the game lists for an item when it draws one, and the tests that make
// up the list. The game draws from the list (drawn_decisions.h); the maker tells the user which of
// the tests a choice of theirs fails (chosen_decisions.h).

#include <cstdint>
#include <vector>

#include "game/affixes.h"

namespace kelvorn {

// What the game asks of the affixes it lists for one item.
struct AffixQuery {
  AffixKind kind = AffixKind::Prefix;
  std::uint32_t itemKinds = 0;  // the item's one AffixItemKinds bit
  std::int32_t minLevel = 0;    // the affix's least level lies within these two
  std::int32_t maxLevel = 0;
  bool anyLowerLevel = false;                            // a staff's prefix after its spell: no lower bound
  bool onlyGood = false;                                 // leave out the affixes the game marks not useful
  bool ordinaryStaff = false;                            // a staff's affixes without a spell: no IPL_CHARGES
  AffixAlignment prefixAlignment = AffixAlignment::Any;  // suffixes: that of the prefix chosen
};

// The affix kind bit the game gives items of an ItemType (GetItemBonus), or 0 for the types it
// gives none.
std::uint32_t AffixKindsOfItemType(std::int32_t itemType);

bool FitsItemKinds(const Affix& affix, std::uint32_t itemKinds);
bool WithinLevels(const Affix& affix, const AffixQuery& query);
bool GoodEnough(const Affix& affix, bool onlyGood);
// IPL_CHARGES multiplies a staff's spell charges, so the game keeps it off a staff without a spell.
bool FitsOrdinaryStaff(const Affix& affix);
// A good affix and an evil one never come together: the game leaves out a suffix whose alignment
// and the prefix's make both.
bool AlignmentsClash(AffixAlignment prefix, AffixAlignment suffix);

// The affixes that pass every test, in table order; a prefix of double chance comes twice, as the
// game lists it. `list` is cleared first, and keeps its memory for the next call.
void ListCandidates(const AffixQuery& query, ItemFormat game, std::vector<const Affix*>& list);

}  // namespace kelvorn
