#pragma once
// The choices the maker offers for an item, as a window or the command line lists them: the base
// items of a game, the affixes the game allows on a base with their ranges and the text of their
// powers, the uniques of a base, the spells of staffs and books, the oils; and finding each by the
// name a user types.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/affixes.h"
#include "game/base_items.h"
#include "game/power_effects.h"
#include "game/uniques.h"

namespace kelvorn {

// The base items a game makes, by index (the empty places of Diablo's table left out), those whose
// name holds `search` in any case.
std::vector<std::int32_t> MakeableBases(ItemFormat game, std::string_view search = {});

struct AffixOffer {
  const Affix* affix;
  RollRange roll;                  // the roll's range
  std::optional<RollRange> toHit;  // a second number's range (IPL_TOHIT_DAMP's chance to hit)
  std::string leastText;           // the power's line at the least roll and at the most
  std::string mostText;
};

// The affixes the game puts on the base, prefixes first, each in table order. A staff takes other
// affixes with a spell than without one. None for a base the game gives no affixes.
std::vector<AffixOffer> AffixesFor(ItemFormat game, std::int32_t base, bool staffSpell);
// Every affix of the game, with its texts on an item of nothing else.
std::vector<AffixOffer> AllAffixes(ItemFormat game);

// What a base item takes besides its affixes or unique: a spell (a book needs one, a staff may have
// one, with its charges), gold its amount, Hellfire's Oil its kind.
struct BaseTakes {
  enum class Spell : std::uint8_t { None, Staff, Book };
  Spell spell = Spell::None;
  bool gold = false;
  bool oil = false;
};
BaseTakes WhatBaseTakes(ItemFormat game, const BaseItem& base);

// The uniques made from the base (of its unique base type), by number.
std::vector<std::int32_t> UniquesFor(ItemFormat game, std::int32_t base);
// The base items a unique is made from.
std::vector<std::int32_t> BasesOfUnique(ItemFormat game, const Unique& unique);
// Its powers' rolls, by the powers' order: none for a power whose roll changes nothing.
std::vector<std::optional<RollRange>> UniqueRolls(ItemFormat game, const Unique& unique);

struct SpellOffer {
  std::int32_t spell;
  std::string_view name;
  std::int32_t level;  // the least staff or book level
  RollRange charges;   // a staff's
};
std::vector<SpellOffer> StaffSpells(ItemFormat game);
std::vector<SpellOffer> BookSpells(ItemFormat game);

// What a typed name finds: the choices of that name in any case ("#12" finds index 12), or, when
// none has it, those whose names hold it, to offer instead.
struct Found {
  std::vector<std::int32_t> matches;
  bool exact = false;
};
// Of several base items of one name, the one the game drops is preferred (the Short Sword monsters
// drop, not the Warrior's).
Found FindBase(ItemFormat game, std::string_view name);
// A suffix may be given with or without its "of ". Of several affixes of one name, those the base
// takes are preferred.
Found FindAffix(ItemFormat game, AffixKind kind, std::string_view name, std::optional<std::int32_t> base);
Found FindUnique(ItemFormat game, std::string_view name);
Found FindSpell(ItemFormat game, std::string_view name);
Found FindOil(std::string_view name);

}  // namespace kelvorn
