#include "game/staff_book_spells.h"

#include "game/facts_data.h"
#include "game/rows_by_index.h"

namespace kelvorn {

namespace {

SpellType TypeOf(const FactsReader& table, std::size_t row, FactsColumn column) {
  const std::string_view cell = table.Text(row, column);
  if (cell == "STYPE_FIRE") return SpellType::Fire;
  if (cell == "STYPE_LIGHTNING") return SpellType::Lightning;
  if (cell == "STYPE_MAGIC") return SpellType::Magic;
  table.Fault(row, column, "\"" + std::string(cell) + "\" is no spell type");
}

// The table writes the two columns that differ between the games twice: Diablo's, then Hellfire's.
std::vector<StaffBookSpell> ReadStaffBookSpells(ItemFormat game) {
  const FactsReader table(facts::StaffBookSpellsTsv);
  const bool diablo = game == ItemFormat::Itm;
  const FactsColumn id = table.Column("id"), enumName = table.Column("enum"), games = table.Column("game"),
                    type = table.Column(diablo ? "stype" : "stype_hellfire"),
                    staffLevel = table.Column("staff_level"), staffMinCharges = table.Column("staff_min_charges"),
                    staffMaxCharges = table.Column("staff_max_charges"), staffCost = table.Column("staff_cost"),
                    minMagic = table.Column("min_mag"),
                    bookLevel = table.Column(diablo ? "book_level" : "book_level_hellfire"),
                    bookCost = table.Column("book_cost");
  std::vector<StaffBookSpell> spells;
  for (std::size_t row = 0; row < table.Rows(); ++row) {
    if (!InGame(table.GamesOf(row, games), game)) continue;
    spells.push_back({table.Number(row, id), table.Text(row, enumName), TypeOf(table, row, type),
                      table.Number(row, staffLevel), table.Number(row, staffMinCharges),
                      table.Number(row, staffMaxCharges), table.Number(row, staffCost), table.Number(row, minMagic),
                      table.Number(row, bookLevel), table.Number(row, bookCost)});
  }
  return RowsByIndex(spells, [](const StaffBookSpell& spell) { return std::optional<std::int32_t>(spell.id); },
                     facts::StaffBookSpellsTsv.file);
}

}  // namespace

const std::vector<StaffBookSpell>& StaffBookSpells(ItemFormat game) {
  static const PerGame<std::vector<StaffBookSpell>> spells{ReadStaffBookSpells(ItemFormat::Itm),
                                                           ReadStaffBookSpells(ItemFormat::Hif)};
  return spells.Of(game);
}

const StaffBookSpell* StaffBookSpellOf(std::int32_t id, ItemFormat game) {
  return RowAt(StaffBookSpells(game), id);
}

}  // namespace kelvorn
