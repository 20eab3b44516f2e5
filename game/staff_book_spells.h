#pragma once
// What the game's spell table tells its item making about each spell (staff_book_spells.tsv): the
// staffs and books made of it, and what they cost. Names are in spells.h.

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/games.h"

namespace kelvorn {

enum class SpellType : std::uint8_t { Fire, Lightning, Magic };

struct StaffBookSpell {
  std::int32_t id;            // the spell id
  std::string_view enumName;  // SPL_FIREBOLT
  SpellType type;
  std::int32_t staffLevel;  // -1: no staff is made of it
  std::int32_t staffMinCharges;
  std::int32_t staffMaxCharges;
  std::int32_t staffCost;
  std::int32_t minMagic;   // the magic a staff or book of it requires
  std::int32_t bookLevel;  // -1: no book is made of it
  std::int32_t bookCost;
};

// The game's own table: the spell with id i at place i, with that game's type and book level.
const std::vector<StaffBookSpell>& StaffBookSpells(ItemFormat game);
// The game's row for that spell id, or none past the end of its table.
const StaffBookSpell* StaffBookSpellOf(std::int32_t id, ItemFormat game);

}  // namespace kelvorn
