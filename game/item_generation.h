#pragma once
// The game's rules for making an item, once: the drop the game makes of a base item from a seed
// (SetupAllItems, with everything it calls), a starting item (SetPlrHandItem) and a pile of gold as
// the game makes it again. Every choice the game draws is asked of an ItemDecisions, so the same
// rules make an item from the game's random numbers and from a user's choices.

#include <cstdint>
#include <vector>

#include "game/affixes.h"

#include "game/base_items.h"
#include "game/item_decisions.h"
#include "game/item_under_way.h"

namespace kelvorn {

// The percent chance of a unique, less one, of a unique monster's drop and of any other; the game
// passes none when CheckCode carries neither flag. A unique monster's drop counts some levels higher
// for its powers.
constexpr std::int32_t UniqueMonsterUper = 15;
constexpr std::int32_t OrdinaryUper = 1;
constexpr std::int32_t UniqueMonsterBonusLevels = 4;
// An affix's least level must lie between half the bonus level and the bonus level; bonus levels
// above twice this give no higher lower bound (but Diablo's staffs without a spell).
constexpr std::int32_t highestLeastAffixLevel = 25;

// What a drop is made with besides its base and seed; CheckCode records all of it.
struct DropSettings {
  std::int32_t level = 1;  // 0..63: a monster's level, or twice a dungeon's
  std::int32_t uper = OrdinaryUper;
  bool onlyGood = false;  // only affixes the game marks useful
  bool pregenerated = false;
};

// The item starts from all zeros (ItemUnderWay), as an item made from scratch does. `base` is the
// game's base item of IDidx `baseIndex`.
void MakeDrop(ItemUnderWay& item, const BaseItem& base, std::int32_t baseIndex, std::int32_t seed,
              const DropSettings& settings, ItemDecisions& decisions);
void MakeStartingItem(ItemUnderWay& item, const BaseItem& base, std::int32_t baseIndex, std::int32_t seed);
// Gold as the game makes it again from a packed item: its amount, seed and CheckCode as they were.
void MakeGold(ItemUnderWay& item, const BaseItem& gold, std::int32_t amount, std::int32_t seed, std::int32_t checkCode);

// Affixes the rules gave no place on the item, put on as the game puts an affix on an item, and the
// identified price made again; for an item made anyway.
void ApplyForcedAffixes(ItemUnderWay& item, const std::vector<const Affix*>& affixes, ItemDecisions& decisions);

// The graphic of a pile of gold of that amount.
std::int32_t GoldGraphic(std::int32_t amount);
// The most gold one pile holds.
constexpr std::int32_t MostGold = 5000;

}  // namespace kelvorn
