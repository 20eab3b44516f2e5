#pragma once
// Every choice the game draws a random number for while it makes an item, asked of whoever decides
// it: the game's own random numbers (drawn_decisions.h) or a user's choices (chosen_decisions.h).
// The rules that make the item (item_generation.h) are written once and ask here wherever the game
// draws, in the game's own order.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/affix_candidates.h"
#include "game/base_items.h"

namespace kelvorn {

// A roll the game makes as `first + random(last - first + 1)`: a number from first to last, or first
// alone when last is not above it.
struct RollRequest {
  enum class Of : std::uint8_t { Armor, Charges, Prefix, Suffix, UniquePower };
  // Main: the roll the power and its price use. Discarded: a roll the game makes and then makes
  // again (IPL_TOHIT_DAMP). ToHit: the second number of a power that changes two fields.
  enum class Part : std::uint8_t { Main, Discarded, ToHit };
  Of of;
  Part part = Part::Main;
  std::size_t place = 0;  // UniquePower: the power's place in the unique's list; Prefix, Suffix: the affix's
  std::int32_t first = 0;
  std::int32_t last = 0;
  bool matters = true;  // false: the number changes nothing on the item
};

// The highest number a roll can give.
constexpr std::int32_t RollMost(std::int32_t first, std::int32_t last) { return last > first ? last : first; }

// Which of its two affixes the game tries to give an item.
struct AffixSlots {
  bool prefix = false;
  bool suffix = false;
};

class ItemDecisions {
 public:
  virtual ~ItemDecisions() = default;

  virtual std::int32_t Roll(const RollRequest& request) = 0;
  // The spells of books and staffs: the spell id, at the level the game walks its spells with.
  virtual std::int32_t BookSpell(std::int32_t level) = 0;
  virtual std::int32_t StaffSpell(std::int32_t level) = 0;
  // Hellfire's base item "Oil": an index of oils.h.
  virtual std::int32_t Oil(std::int32_t level) = 0;
  virtual std::int32_t GoldAmount() = 0;
  // Whether a drop of that level gets a bonus level, and with it the chance of powers.
  virtual bool BonusChance(std::int32_t level) = 0;
  // A unique item for a drop of the base at the bonus level, which the game gives `uper` + 1 times in
  // a hundred; none for an ordinary item.
  virtual std::optional<std::int32_t> Unique(const BaseItem& base, std::int32_t bonusLevel, std::int32_t uper) = 0;
  // The unique a quest's base item is made into: the game takes the seed for its number.
  virtual std::optional<std::int32_t> QuestUnique(std::int32_t seed) = 0;
  // Diablo's staffs: an ordinary prefix or suffix instead of a spell.
  virtual bool StaffTakesAffixesInstead() = 0;
  // Hellfire's staffs: a spell, where the maker of the item allows one.
  virtual bool StaffSpellAllowed() = 0;
  virtual AffixSlots Slots() = 0;
  // Asked of an item not yet made only of good affixes: whether it is from now on.
  virtual bool OnlyGood() = 0;
  // Whether a staff with a spell tries a prefix (it always does when made of good affixes only).
  virtual bool StaffTriesPrefix() = 0;
  // The affixes of the query's kind the item gets, none or one where the game draws; cleared first.
  virtual void PickAffixes(const AffixQuery& query, std::vector<const Affix*>& chosen) = 0;
  // What the durability becomes at the end: the game wears a drop down by a roll from `first` to
  // `last` where `drawn`, and otherwise leaves `current`.
  virtual std::int32_t Durability(bool drawn, std::int32_t first, std::int32_t last, std::int32_t current) = 0;
};

}  // namespace kelvorn
