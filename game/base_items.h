#pragma once
// The base items of the two games (base_items.tsv): what the game starts an item from.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "game/games.h"

namespace kelvorn {

// How often monsters and chests drop an item of this base.
enum class DropRate : std::uint8_t { Never, Regular, Double };

struct BaseItem {
  PerGame<std::optional<std::int32_t>> index;  // IDidx (TransferCode) in each game; none where it lacks the row
  Games games;
  std::string_view enumName;  // IDI_GOLD; empty for Diablo's empty slots 35-47
  std::string_view name;
  std::string_view shortName;  // empty where the game uses the name
  std::int32_t itemType;       // ItemType
  std::int32_t itemClass;      // ItemClass
  std::int32_t equipLocation;  // EquipPlace
  std::int32_t graphic;        // Graphic (_iCurs)
  std::int32_t minDamage;
  std::int32_t maxDamage;
  std::int32_t minArmor;  // the armour is rolled between the two
  std::int32_t maxArmor;
  std::int32_t durability;  // 255: indestructible
  std::int32_t strRequired;
  std::int32_t magRequired;
  std::int32_t dexRequired;
  std::int32_t value;  // the price, at least; the game rolls up to maxValue
  std::int32_t maxValue;
  std::int32_t miscId;              // the game's misc id (MagicStuff)
  std::int32_t spell;               // the spell id (Spell)
  std::uint32_t flags;              // special effects; bytes MagicSpec2, MagicSpec1, CombatSpec, AddDamageKind
  std::string_view uniqueBaseType;  // UITYPE_NONE, UITYPE_CLEAVER: what uniques name as their base
  std::int32_t minMonsterLevel;     // the least level of a monster or dungeon that drops it
  DropRate dropRate;
  bool usable;  // may be used with a right click
};

// Every row of the table, in its order: a base that the two games fill differently comes once for
// each game.
const std::vector<BaseItem>& BaseItems();
// The game's own table: the base item with IDidx i at place i.
const std::vector<BaseItem>& BaseItems(ItemFormat game);
// The game's base item of that IDidx, or none past the end of its table.
const BaseItem* BaseItemOf(std::int32_t index, ItemFormat game);

}  // namespace kelvorn
