#include "game/spells.h"

#include "game/tables/spells.h"

namespace kelvorn {

namespace {

// The ids below 1 are the table's marks for no spell and an invalid one: their cells describe the
// id, and the game has no name to print for them.
constexpr std::int32_t firstSpell = 1;

std::vector<Spell> ReadSpells() {
  std::vector<Spell> spells;
  for (const facts::SpellsRow& row : facts::SpellsRows) {
    Spell spell{row.id, row.enumName, {}, row.game};
    if (spell.id >= firstSpell) {
      if (InGame(spell.games, ItemFormat::Itm)) spell.name.diablo = row.name;
      if (InGame(spell.games, ItemFormat::Hif)) spell.name.hellfire = row.nameHellfire;
    }
    spells.push_back(spell);
  }
  return spells;
}

}  // namespace

const std::vector<Spell>& Spells() {
  static const std::vector<Spell> spells = ReadSpells();
  return spells;
}

std::optional<std::string_view> SpellName(std::int32_t id, ItemFormat game) {
  for (const Spell& spell : Spells()) {
    if (spell.id == id) {
      const std::string_view name = spell.name.Of(game);
      if (name.empty()) break;
      return name;
    }
  }
  return std::nullopt;
}

}  // namespace kelvorn
