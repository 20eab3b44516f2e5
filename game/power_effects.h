#pragma once
// What a power does to an item as the game saves it onto one (SaveItemPower): its roll, its change
// to the record's fields by that game's rules, and the gold value it leaves in the value slots.
// Prefixes, suffixes and uniques' powers all go through here.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "game/item_decisions.h"
#include "game/item_under_way.h"

namespace kelvorn {

// The durability of an item that never wears down or breaks (IPL_INDESTRUCTIBLE gives it).
constexpr std::int32_t IndestructibleDurability = 255;

struct PowerSpec {
  std::int32_t id;      // a power id of powers.h
  std::int32_t param1;  // the table's two parameters, which the roll lies between
  std::int32_t param2;
  std::int32_t minGold;  // the gold value between these two, by the roll (0 and 0 for uniques)
  std::int32_t maxGold;
  std::int32_t multiplier;  // the price multiplier it adds (1 for uniques)
};

// Rolls the power (asking `decisions`, for the affix or unique power `of` and `place`), changes the
// item, and stores its gold value and multiplier in the first value slot pair if that is still
// unused, else in the second.
void SavePower(ItemUnderWay& item, const PowerSpec& power, RollRequest::Of of, std::size_t place,
               ItemDecisions& decisions);

struct RollRange {
  std::int32_t least;
  std::int32_t most;
};
// The range of a power's roll: param1 to param2, or param1 alone.
RollRange PowerRollRange(const PowerSpec& power);
// The range of the second number of a power with two (IPL_TOHIT_DAMP's chance to hit), if it has one
// in that game.
std::optional<RollRange> SecondRollRange(const PowerSpec& power, ItemFormat game);

// Whether the power's change to an item uses its roll in that game.
bool PowerUsesRoll(std::int32_t id, ItemFormat game);
// Whether the roll can change anything: the power itself, or its gold value.
bool RollMatters(const PowerSpec& power, ItemFormat game);

// The gold value of a roll (PLVal): `minGold` at the least roll, rising in whole percent steps of
// the roll's way from param1 to param2.
std::int32_t AffixValue(std::int32_t roll, const PowerSpec& power);

}  // namespace kelvorn
