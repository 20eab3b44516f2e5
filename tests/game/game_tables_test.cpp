// The tables generated from game/facts/ hold what the catalogue facts say of them: their row
// counts in each game, and the values their notes point out.

#include <gtest/gtest.h>

#include "game/affixes.h"
#include "game/base_items.h"
#include "game/game_codes.h"
#include "game/graphic_sizes.h"
#include "game/misc_ids.h"
#include "game/powers.h"
#include "game/spells.h"
#include "game/staff_book_spells.h"
#include "game/uniques.h"

using namespace kelvorn;

namespace {

constexpr ItemFormat diablo = ItemFormat::Itm;
constexpr ItemFormat hellfire = ItemFormat::Hif;

std::size_t NamedSpells(ItemFormat game) {
  std::size_t named = 0;
  for (const Spell& spell : Spells()) named += SpellName(spell.id, game).has_value() ? 1 : 0;
  return named;
}

std::size_t GraphicsOf(ItemFormat game) {
  std::size_t graphics = 0;
  for (const GraphicSize& size : GraphicSizes()) graphics += GraphicSizeOf(size.graphic, game) != nullptr ? 1 : 0;
  return graphics;
}

TEST(GameTables, HoldTheRowsAndValuesTheFactsState) {
  struct Count {
    const char* what;
    std::size_t rows;
    std::size_t stated;
  };
  const Count counts[] = {
      {"spells", Spells().size(), 53},
      {"spells Diablo names (1-36)", NamedSpells(diablo), 36},
      {"spells Hellfire names (1-51)", NamedSpells(hellfire), 51},
      {"staff_book_spells in Diablo", StaffBookSpells(diablo).size(), 37},
      {"staff_book_spells in Hellfire", StaffBookSpells(hellfire).size(), 52},
      {"uniques", Uniques().size(), 111},
      {"uniques in Diablo", Uniques(diablo).size(), 90},
      {"uniques in Hellfire", Uniques(hellfire).size(), 110},
      {"base_items", BaseItems().size(), 182},
      {"base_items in Diablo", BaseItems(diablo).size(), 156},
      {"base_items in Hellfire", BaseItems(hellfire).size(), 166},
      {"affixes", Affixes().size(), 213},
      {"prefixes in Diablo", Affixes(AffixKind::Prefix, diablo).size(), 83},
      {"suffixes in Diablo", Affixes(AffixKind::Suffix, diablo).size(), 95},
      {"prefixes in Hellfire", Affixes(AffixKind::Prefix, hellfire).size(), 86},
      {"suffixes in Hellfire", Affixes(AffixKind::Suffix, hellfire).size(), 98},
      {"item_graphic_sizes", GraphicSizes().size(), 227},
      {"item_graphic_sizes in Diablo", GraphicsOf(diablo), 168},
      {"item_graphic_sizes in Hellfire", GraphicsOf(hellfire), 227},
      {"item_powers", Powers().size(), 89},
      {"misc_ids", MiscIds().size(), 55},
  };
  for (const Count& count : counts) EXPECT_EQ(count.rows, count.stated) << count.what;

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
  EXPECT_EQ(MiscIds().back().enumName, "IMISC_INVALID");
}

}  // namespace
