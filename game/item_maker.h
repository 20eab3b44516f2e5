#pragma once
// Making an item as the game makes it, all 400 bytes: from a user's choices (every choice the game
// would draw, made by the user), or drawn from a seed as the game itself would draw it, so that the
// item comes back unchanged when the game rebuilds it from its seed (item_rebuild.h).
//
// What the game sets that a made item cannot know:
// - UseAllowed, which the game sets from the stats of the player who carries the item: 1 where the
//   item requires nothing of anyone (and for gold), else 0 until the game sets it;
// - powers that read the player who found the item (Diablo's IPL_ADDACLIFE and IPL_ADDMANAAC,
//   IPL_FIRERESCLVL, Hellfire's IPL_MANATOLIFE and IPL_LIFETOMANA): the fields they set keep what
//   the other rules gave them, and are listed in playerFields;
// - fields the game leaves as the item's place in memory held them (UniqueNumber of an item that is
//   not unique, the header, the words the game uses while the item lies on the floor, the padding
//   between fields): 0, as in an item the game makes from scratch.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/drawn_decisions.h"
#include "game/item_choices.h"
#include "items/item_record.h"

namespace kelvorn {

struct MadeItem {
  ItemRecord bytes{};
  ItemFormat game = ItemFormat::Itm;
  std::vector<std::string> refusals;  // what the game would never do: the item was made because forced
  std::vector<FieldId> playerFields;  // see above
};

// Throws UserError for choices that make no item (a base, affix or spell the game has not, a magic
// item without affixes, a book without its spell, ...), and RefusedError's UserError for an item the
// game would never make unless `force` is set; a forced item lists the refusals.
MadeItem MakeItem(const ItemChoices& choices);

// The least level at which the game can make the choices (CheckCode's level when none is chosen):
// the affixes' and the unique's least levels, and twice a staff's or book's spell level.
std::int32_t LeastLevel(const ItemChoices& choices);

// An item drawn as the game draws a drop: the base, its seed, and what CheckCode records.
struct DrawRequest {
  ItemFormat game = ItemFormat::Itm;
  std::int32_t base = 0;
  std::int32_t seed = 0;   // a quest's base item takes its unique's number here, as the game gives it
  std::int32_t level = 1;  // 0..63
  bool uniqueMonster = false;
  bool onlyGood = false;
  Players players = Players::Multi;  // the game the item is to survive in
  // Gold: the amount, which the game keeps as it is; it draws it from the dungeon, not the seed.
  std::optional<std::int32_t> gold;
  bool identified = false;  // the game keeps it as it is; a drop starts unidentified
};

struct DrawnItem {
  ItemRecord bytes{};
  ItemChoices choices;                // what was drawn, as a user would choose it
  std::vector<FieldId> playerFields;  // as for MadeItem
};

// Throws UserError for a base or level the game has not, and NotDrawable where the game's draws
// cannot be followed here (an ear, a multiplayer game's oil).
DrawnItem DrawItem(const DrawRequest& request);

}  // namespace kelvorn
