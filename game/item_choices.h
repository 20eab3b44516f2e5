#pragma once
// An item as a user chooses it: every choice the game would have drawn, made instead. The maker
// (item_maker.h) turns choices into the record by the game's own rules; a window or the command
// line fills them in.

#include <cstdint>
#include <optional>
#include <vector>

#include "game/affixes.h"
#include "items/encodings.h"
#include "items/item_record.h"

namespace kelvorn {

// A number the game rolls within a range: its most, its least, or a value of its own.
struct Roll {
  enum class Kind : std::uint8_t { Most, Least, Value };
  Kind kind = Kind::Most;
  std::int32_t value = 0;  // for Kind::Value

  static Roll Most() { return {Kind::Most, 0}; }
  static Roll Least() { return {Kind::Least, 0}; }
  static Roll Of(std::int32_t value) { return {Kind::Value, value}; }
  // The number it stands for in the range `least`..`most`; a value of its own may lie outside it.
  std::int32_t Within(std::int32_t least, std::int32_t most) const;
};

struct AffixChoice {
  AffixKind kind = AffixKind::Prefix;
  std::int32_t index = 0;  // in the game's table of prefixes or suffixes (affixes.h)
  // The roll its power and its price take, and the second number of a power with two (IPL_TOHIT_DAMP's
  // chance to hit); none: the choices' `rolls`.
  std::optional<Roll> roll;
  std::optional<Roll> toHitRoll;
};

struct ItemChoices {
  ItemFormat game = ItemFormat::Itm;  // Diablo for an ITM record, Hellfire for a HIF one
  std::int32_t base = 0;              // TransferCode: the base item's index in the game's table
  ItemQuality quality = ItemQuality::Normal;
  // Magic items: the prefix first, then the suffix. The game gives one of each at most.
  std::vector<AffixChoice> affixes;
  std::optional<std::int32_t> unique;  // unique items: its UniqueNumber
  std::vector<Roll> uniqueRolls;       // by the unique's powers in its order; those not given take `rolls`
  // Every roll that is not given one of its own and can come out more than one way.
  Roll rolls;
  std::optional<Roll> armor;          // the armour roll of the base item; none: `rolls`
  std::optional<std::int32_t> spell;  // a book's, or a staff's (a staff without one has none)
  std::optional<Roll> charges;        // a staff's spell charges; none: `rolls`
  std::optional<std::int32_t> gold;   // gold: the amount
  std::optional<std::int32_t> oil;    // Hellfire's base item "Oil": an index of oils.h
  std::optional<std::int32_t> worn;   // the durability the game wore it down to; none: full
  bool identified = true;
  // UniCode: a drop's seed, which a fresh item should take at random. The base items of quest
  // uniques take their unique's number instead, as the game gives it them.
  std::int32_t seed = 0;
  // CheckCode: the level (0..63) the item counts as made at, by default the least at which the game
  // can make the choices; the flags of a unique monster's drop and of a drop made only of good
  // affixes.
  std::optional<std::int32_t> level;
  bool uniqueMonster = false;
  bool onlyGood = false;
  // Make the item even where the game never would: what it never does is still listed.
  bool force = false;
};

}  // namespace kelvorn
