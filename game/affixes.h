#pragma once
// The prefixes and suffixes the game gives magic items (affixes.tsv).

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/games.h"

namespace kelvorn {

enum class AffixKind : std::uint8_t { Prefix, Suffix };
// A good affix and an evil one never come together on an item.
enum class AffixAlignment : std::uint8_t { Any, Good, Evil };

// The kinds of item an affix may go on, as the game's bits in Affix::itemKinds.
namespace AffixItemKinds {
constexpr std::uint32_t Misc = 0x000001;
constexpr std::uint32_t Bow = 0x000010;
constexpr std::uint32_t Staff = 0x000100;
constexpr std::uint32_t Weapon = 0x001000;
constexpr std::uint32_t Shield = 0x010000;
constexpr std::uint32_t Armor = 0x100000;
}  // namespace AffixItemKinds

struct Affix {
  AffixKind kind;
  std::int32_t index;  // its place in the game's table of prefixes or suffixes
  Games games;
  std::string_view name;       // "Tin"; a suffix's without the "of " the game puts before it: "quality"
  std::int32_t powerId;        // a power id of powers.h: what the item's Prefix or Suffix byte gets
  std::string_view powerName;  // IPL_TOHIT_CURSE
  std::int32_t param1;         // the least and most the power is rolled with
  std::int32_t param2;
  std::int32_t minLevel;
  std::uint32_t itemKinds;  // AffixItemKinds bits
  AffixAlignment alignment;
  bool doubleChance;     // a prefix that comes twice into the list the game draws from
  bool useful;           // false: skipped where the game wants good affixes only
  std::int32_t minGold;  // the price it adds, between the two, scaled by the roll
  std::int32_t maxGold;
  std::int32_t multiplier;  // the price multiplier it adds
};

// Every row of the table, in its order: an entry whose content the two games differ in comes once
// for each game.
const std::vector<Affix>& Affixes();
// The game's own table of prefixes or suffixes: the affix with index i at place i.
const std::vector<Affix>& Affixes(AffixKind kind, ItemFormat game);
// The game's affix of that index, or none past the end of its table.
const Affix* AffixOf(AffixKind kind, std::int32_t index, ItemFormat game);

}  // namespace kelvorn
