#include "game/staff_book_spells.h"

#include "game/rows_by_index.h"
#include "game/tables/staff_book_spells.h"

namespace kelvorn {

namespace {

// The table's two columns of spell types, Diablo's and Hellfire's, are enums of their own with the
// same names.
template <typename Type>
constexpr SpellType TypeOf(Type type) {
  switch (type) {
    case Type::STYPE_FIRE: return SpellType::Fire;
    case Type::STYPE_LIGHTNING: return SpellType::Lightning;
    case Type::STYPE_MAGIC: return SpellType::Magic;
  }
  return SpellType::Magic;
}

// The table writes the two columns that differ between the games twice: Diablo's, then Hellfire's,
// and Diablo's are empty for Hellfire's own spells.
std::vector<StaffBookSpell> ReadStaffBookSpells(ItemFormat game) {
  const bool diablo = game == ItemFormat::Itm;
  std::vector<StaffBookSpell> spells;
  for (const facts::StaffBookSpellsRow& row : facts::StaffBookSpellsRows) {
    if (!InGame(row.game, game)) continue;
    spells.push_back({row.id, row.enumName, diablo ? TypeOf(*row.stype) : TypeOf(row.stypeHellfire), row.staffLevel,
                      row.staffMinCharges, row.staffMaxCharges, row.staffCost, row.minMag,
                      diablo ? *row.bookLevel : row.bookLevelHellfire, row.bookCost});
  }
  return RowsByIndex(spells, [](const StaffBookSpell& spell) { return std::optional<std::int32_t>(spell.id); });
}

template <ItemFormat game>
constexpr bool NumberedInOrder() {
  return EachIndexOnce(facts::StaffBookSpellsRows, [](const facts::StaffBookSpellsRow& row) {
    return InGame(row.game, game) ? std::optional<std::int32_t>(row.id) : std::nullopt;
  });
}
static_assert(NumberedInOrder<ItemFormat::Itm>() && NumberedInOrder<ItemFormat::Hif>(),
              "staff_book_spells.tsv has each game's spells 0, 1, 2, ... once each");

// Diablo's columns are empty only for Hellfire's own spells.
constexpr bool DiabloColumnsFilled() {
  for (const facts::StaffBookSpellsRow& row : facts::StaffBookSpellsRows) {
    if (InGame(row.game, ItemFormat::Itm) && (!row.stype || !row.bookLevel)) return false;
  }
  return true;
}
static_assert(DiabloColumnsFilled(), "staff_book_spells.tsv fills stype and book_level for Diablo's spells");

}  // namespace

const std::vector<StaffBookSpell>& StaffBookSpells(ItemFormat game) {
  static const PerGame<std::vector<StaffBookSpell>> spells{ReadStaffBookSpells(ItemFormat::Itm),
                                                           ReadStaffBookSpells(ItemFormat::Hif)};
  return spells.Of(game);
}

const StaffBookSpell* StaffBookSpellOf(std::int32_t id, ItemFormat game) { return RowAt(StaffBookSpells(game), id); }

}  // namespace kelvorn
