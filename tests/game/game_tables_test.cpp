// The tables generated from game/facts/ hold what the catalogue facts say of them: the row counts of
// their README (copied into game/facts/row_counts.tsv), and the values their notes point out.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string_view>

#include "game/affixes.h"
#include "game/base_items.h"
#include "game/game_codes.h"
#include "game/graphic_sizes.h"
#include "game/powers.h"
#include "game/spells.h"
#include "game/staff_book_spells.h"
#include "game/tables/equip_locations.h"
#include "game/tables/item_classes.h"
#include "game/tables/item_cursors.h"
#include "game/tables/item_damac_flags_hellfire.h"
#include "game/tables/item_flags.h"
#include "game/tables/item_graphic_sizes.h"
#include "game/tables/item_types.h"
#include "game/tables/misc_ids.h"
#include "game/tables/row_counts.h"
#include "game/tables/spells.h"
#include "game/tables/staff_book_spells.h"
#include "game/uniques.h"

using namespace kelvorn;

namespace {

constexpr ItemFormat diablo = ItemFormat::Itm;
constexpr ItemFormat hellfire = ItemFormat::Hif;

// The rows of a generated table, and those of each game.
template <typename Row, std::size_t count>
std::array<std::size_t, 3> RowsOf(const Row (&rows)[count]) {
  std::array<std::size_t, 3> counted{count, 0, 0};
  for (const Row& row : rows) {
    counted[1] += InGame(row.game, diablo) ? 1 : 0;
    counted[2] += InGame(row.game, hellfire) ? 1 : 0;
  }
  return counted;
}

std::size_t AffixesOf(ItemFormat game) {
  return Affixes(AffixKind::Prefix, game).size() + Affixes(AffixKind::Suffix, game).size();
}

// Counted through each game's own table where game/ makes one, so that the count holds for what
// the rules read.
std::map<std::string_view, std::array<std::size_t, 3>> CountedRows() {
  return {
      {"spells", RowsOf(facts::SpellsRows)},
      {"item_types", RowsOf(facts::ItemTypesRows)},
      {"item_classes", RowsOf(facts::ItemClassesRows)},
      {"equip_locations", RowsOf(facts::EquipLocationsRows)},
      {"item_flags", RowsOf(facts::ItemFlagsRows)},
      {"item_damac_flags_hellfire", RowsOf(facts::ItemDamacFlagsHellfireRows)},
      {"item_powers", {Powers().size(), 0, 0}},  // which games have a power is not the table's
      {"misc_ids", RowsOf(facts::MiscIdsRows)},
      {"uniques", {Uniques().size(), Uniques(diablo).size(), Uniques(hellfire).size()}},
      {"item_cursors", RowsOf(facts::ItemCursorsRows)},
      {"base_items", {BaseItems().size(), BaseItems(diablo).size(), BaseItems(hellfire).size()}},
      {"affixes", {Affixes().size(), AffixesOf(diablo), AffixesOf(hellfire)}},
      {"staff_book_spells",
       {std::size(facts::StaffBookSpellsRows), StaffBookSpells(diablo).size(), StaffBookSpells(hellfire).size()}},
      {"item_graphic_sizes", RowsOf(facts::ItemGraphicSizesRows)},
  };
}

TEST(GameTables, HoldTheRowCountsTheFactsState) {
  std::map<std::string_view, std::array<std::size_t, 3>> counted = CountedRows();
  for (const facts::RowCountsRow& stated : facts::RowCountsRows) {
    const auto found = counted.find(stated.table);
    ASSERT_NE(found, counted.end()) << stated.table << " is not counted";
    const std::array<std::size_t, 3>& rows = found->second;
    EXPECT_EQ(rows[0], static_cast<std::size_t>(stated.rows)) << stated.table;
    EXPECT_EQ(rows[1], static_cast<std::size_t>(stated.diablo.value_or(0))) << stated.table;
    EXPECT_EQ(rows[2], static_cast<std::size_t>(stated.hellfire.value_or(0))) << stated.table;
    counted.erase(found);
  }
  for (const auto& [table, rows] : counted) ADD_FAILURE() << table << " has no count in row_counts.tsv";
}

TEST(GameTables, HoldTheValuesTheFactsPointOut) {
  // Graphics from 168 on are Hellfire's, from its second file; the frames count from 1.
  EXPECT_EQ(GraphicSizeOf(168, diablo), nullptr);
  ASSERT_NE(GraphicSizeOf(168, hellfire), nullptr);
  const GraphicSize& first = *GraphicSizeOf(168, hellfire);
  EXPECT_EQ(first.file, "objcurs2.cel");
  EXPECT_EQ(first.fileFrame, 1);
  EXPECT_EQ(first.cursorFrame, 180);
  EXPECT_EQ(GraphicSizeOf(226, hellfire)->fileFrame, 59);

  // Index 9 is Lightforge in Diablo and Bovine Plate in Hellfire; 90-109 are Hellfire's only.
  EXPECT_EQ(UniqueOf(9, diablo)->name, "Lightforge");
  EXPECT_EQ(UniqueOf(9, hellfire)->name, "Bovine Plate");
  EXPECT_EQ(UniqueOf(90, diablo), nullptr);
  ASSERT_NE(UniqueOf(0, diablo), nullptr);
  const Unique& cleaver = *UniqueOf(0, diablo);
  EXPECT_EQ(cleaver.baseType, "UITYPE_CLEAVER");
  ASSERT_EQ(cleaver.powers.size(), 3u);
  EXPECT_EQ(cleaver.powers[1].enumName, "IPL_SETDAM");
  EXPECT_EQ(cleaver.powers[1].id, codes::IPL_SETDAM);
  EXPECT_EQ(cleaver.powers[1].param1, 4);
  EXPECT_EQ(cleaver.powers[1].param2, 24);
  EXPECT_EQ(UniqueOf(1, hellfire)->graphic, 77);

  // A Diablo index d is Hellfire's d below 83, d+4 from 83 to 87 and d+5 from 88.
  for (const auto& [d, h] : {std::pair{82, 82}, {83, 87}, {87, 91}, {88, 93}, {155, 160}}) {
    EXPECT_EQ(BaseItemOf(d, diablo)->enumName, BaseItemOf(h, hellfire)->enumName) << d;
  }
  EXPECT_EQ(BaseItemOf(5, diablo)->name, "Short Staff of Charged Bolt");
  EXPECT_EQ(BaseItemOf(5, hellfire)->name, "Short Staff of Mana");
  ASSERT_NE(BaseItemOf(0, hellfire), nullptr);
  const BaseItem& gold = *BaseItemOf(0, hellfire);
  EXPECT_EQ(gold.graphic, 168);  // ICURS_GOLD, which the game replaces by the amount's picture
  EXPECT_EQ(gold.dropRate, DropRate::Regular);

  // Hellfire adds staffs to the items of prefix 12; prefix 83 is Hellfire's only.
  EXPECT_EQ(AffixOf(AffixKind::Prefix, 12, diablo)->itemKinds, AffixItemKinds::Weapon | AffixItemKinds::Bow);
  EXPECT_EQ(AffixOf(AffixKind::Prefix, 12, hellfire)->itemKinds,
            AffixItemKinds::Weapon | AffixItemKinds::Staff | AffixItemKinds::Bow);
  EXPECT_EQ(AffixOf(AffixKind::Prefix, 83, diablo), nullptr);
  ASSERT_NE(AffixOf(AffixKind::Prefix, 0, diablo), nullptr);
  const Affix& tin = *AffixOf(AffixKind::Prefix, 0, diablo);
  EXPECT_EQ(tin.name, "Tin");
  EXPECT_EQ(tin.powerId, codes::IPL_TOHIT_CURSE);
  EXPECT_FALSE(tin.useful);
  EXPECT_EQ(tin.multiplier, -3);

  // Spell 22 is Blood Boil in Diablo and Rage in Hellfire, with another type; Nova's book is Hellfire's only.
  EXPECT_EQ(SpellName(22, diablo), "Blood Boil");
  EXPECT_EQ(SpellName(22, hellfire), "Rage");
  EXPECT_EQ(SpellName(37, diablo), std::nullopt);
  EXPECT_EQ(SpellName(0, diablo), std::nullopt);
  EXPECT_EQ(StaffBookSpellOf(22, diablo)->type, SpellType::Lightning);
  EXPECT_EQ(StaffBookSpellOf(22, hellfire)->type, SpellType::Magic);
  EXPECT_EQ(StaffBookSpellOf(18, diablo)->bookLevel, -1);
  EXPECT_EQ(StaffBookSpellOf(18, hellfire)->bookLevel, 14);

  EXPECT_EQ(codes::IPL_INVALID, -1);
  EXPECT_EQ(codes::IMISC_INVALID, -1);
}

}  // namespace
