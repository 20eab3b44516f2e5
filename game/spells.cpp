#include "game/spells.h"

#include "game/facts_data.h"

namespace kelvorn {

namespace {

// The ids below 1 are the table's marks for no spell and an invalid one: their cells describe the
// id, and the game has no name to print for them.
constexpr std::int32_t firstSpell = 1;

std::vector<Spell> ReadSpells() {
  const FactsReader table(facts::SpellsTsv);
  const FactsColumn id = table.Column("id"), enumName = table.Column("enum"), diablo = table.Column("name"),
                    hellfire = table.Column("name_hellfire"), games = table.Column("game");
  std::vector<Spell> spells;
  for (std::size_t row = 0; row < table.Rows(); ++row) {
    Spell spell{table.Number(row, id), table.Text(row, enumName), {}, table.GamesOf(row, games)};
    if (spell.id >= firstSpell) {
      if (InGame(spell.games, ItemFormat::Itm)) spell.name.diablo = table.Text(row, diablo);
      if (InGame(spell.games, ItemFormat::Hif)) spell.name.hellfire = table.Text(row, hellfire);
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
