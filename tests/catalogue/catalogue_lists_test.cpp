/*
 * Checks how the catalogue's lines are cut into lists for each layout and how a single code is
 * looked up. Some lists stand at fixed lines, others between marker lines, so each fixture test
 * passes its lines through Use, which sets Catalogue and then scans the markers. ListEntries
 * depends on the format, while LookupEntry takes none and does not reach the last graphic and
 * spell lines. The expected indexes count from 0 and rest on the layout that ShapedCatalogue
 * builds.
 */
#include <gtest/gtest.h>

#include "support/error_text.h"
#include "support/shaped_catalogue.h"
#include "catalogue/catalogue_lists.h"

using namespace kelvorn;

namespace {

using Lines = std::vector<std::string>;

class CatalogueListsTest : public ::testing::Test {
 protected:
  // The marks are reset before the scan, so a marker missing from `lines` cannot keep its place
  // from an earlier catalogue.
  void Use(Lines lines) {
    Catalogue = std::move(lines);
    SectionMarks = {};
    ScanSectionMarks();
  }
  void TearDown() override { Use({}); }
};

TEST_F(CatalogueListsTest, EachListHasItsSizeInEachLayout) {
  // The four numbers are the sizes of the marker blocks: MagicStuff, the one shared by Prefix and
  // Suffix, ItemType and UniqueNumber.
  Use(ShapedCatalogue(55, 89, 16, 110));
  const std::tuple<CatalogueList, std::size_t, std::size_t> cases[] = {
      {CatalogueList::EquipPlace, 7, 7},      {CatalogueList::ItemClass, 6, 6},  {CatalogueList::MagicSpec1, 6, 6},
      {CatalogueList::MagicSpec2, 9, 9},      {CatalogueList::CombatSpec, 9, 9}, {CatalogueList::AddDamageKind, 8, 8},
      {CatalogueList::Graphic, 227, 168},     {CatalogueList::Spell, 53, 38},    {CatalogueList::MagicStuff, 55, 36},
      {CatalogueList::Prefix, 89, 79},        {CatalogueList::Suffix, 89, 79},   {CatalogueList::ItemType, 16, 16},
      {CatalogueList::UniqueNumber, 110, 87},
  };
  for (const auto& [list, hifSize, itmSize] : cases) {
    const auto hif = ListEntries(list, ItemFormat::Hif);
    const auto itm = ListEntries(list, ItemFormat::Itm);
    EXPECT_EQ(hif.size(), hifSize) << FieldOf(DefinitionOf(list).field).name;
    EXPECT_EQ(itm.size(), itmSize) << FieldOf(DefinitionOf(list).field).name;
    // Both layouts start with the same entries, from the first line after the block's heading.
    EXPECT_EQ(hif.front().substr(0, 2), "00") << FieldOf(DefinitionOf(list).field).name;
  }
  EXPECT_EQ(ListEntries(CatalogueList::Graphic, ItemFormat::Hif).back(), Catalogue[279]);
  EXPECT_EQ(ListEntries(CatalogueList::Graphic, ItemFormat::Itm).back(), Catalogue[220]);
  EXPECT_EQ(ListEntries(CatalogueList::Prefix, ItemFormat::Hif), ListEntries(CatalogueList::Suffix, ItemFormat::Hif));
}

TEST_F(CatalogueListsTest, ItmBlanksTheSecondMagicSpec1Entry) {
  Use(ShapedCatalogue(3, 3, 3, 3));
  const auto hif = ListEntries(CatalogueList::MagicSpec1, ItemFormat::Hif);
  const auto itm = ListEntries(CatalogueList::MagicSpec1, ItemFormat::Itm);
  EXPECT_EQ(hif[1], Catalogue[18]);
  // The entry is blanked and not removed, so those after it keep their index in both layouts.
  EXPECT_EQ(itm[1], "");
  EXPECT_EQ(itm[2], hif[2]);
}

// The error carries the first missing index and the entries read before it. With 5 lines,
// EquipPlace reads 2, 3 and 4 and misses 5; with none it still names 2, where its block starts.
TEST_F(CatalogueListsTest, ACatalogueTooShortNamesTheFirstMissingLine) {
  const std::tuple<std::size_t, CatalogueList, int, std::size_t> cases[] = {
      {0, CatalogueList::EquipPlace, 2, 0}, {9, CatalogueList::ItemClass, 10, 0},
      {20, CatalogueList::Graphic, 53, 0},  {20, CatalogueList::MagicSpec1, 20, 3},
      {5, CatalogueList::EquipPlace, 5, 3}, {320, CatalogueList::Spell, 320, 40},
  };
  for (const auto& [size, list, missing, before] : cases) {
    Lines lines = ShapedCatalogue(0, 0, 0, 0);
    lines.resize(size);
    Use(lines);
    try {
      ListEntries(list, ItemFormat::Hif);
      ADD_FAILURE() << "no error for " << size << " lines";
    } catch (const IncompleteListError& error) {
      EXPECT_EQ(error.what(), "List index out of bounds (" + std::to_string(missing) + ")") << size;
      EXPECT_EQ(error.EntriesBefore().size(), before) << size;
    }
  }
}

TEST_F(CatalogueListsTest, AnItmItemWithAShortCatalogueStopsInTheSpellLookup) {
  Lines lines = ShapedCatalogue(0, 0, 0, 0);
  lines.resize(320);
  Use(lines);
  for (const ListDefinition& definition : ::CatalogueLists()) {
    EXPECT_NO_THROW(ListEntries(definition.list, ItemFormat::Itm)) << FieldOf(definition.field).name;
  }
  EXPECT_EQ(LookupEntry(CatalogueList::Graphic, 1), Catalogue[54]);
  EXPECT_EQ(ErrorOf([] { LookupEntry(CatalogueList::Spell, 1); }), "List index out of bounds (320)");
}

TEST_F(CatalogueListsTest, LookupShowsTheLastMatchingLineOrTheCodeAlone) {
  Lines lines = ShapedCatalogue(2, 2, 2, 2);
  lines[5] = "01 - later duplicate";
  lines[6] = "1f - lower case";
  lines[279] = "F5 - only in the list";
  lines[332] = "34 - last spell";
  Use(lines);
  EXPECT_EQ(LookupEntry(CatalogueList::EquipPlace, 1), "01 - later duplicate");
  EXPECT_EQ(LookupEntry(CatalogueList::EquipPlace, 0x1F), "1F");
  EXPECT_EQ(LookupEntry(CatalogueList::Graphic, 0xF5), "F5");
  EXPECT_EQ(LookupEntry(CatalogueList::Spell, 0x34), "34");
  EXPECT_EQ(LookupEntry(CatalogueList::Spell, 0x33), Catalogue[331]);
  EXPECT_EQ(LookupEntry(CatalogueList::UniqueNumber, 1), "01 - *1");
  EXPECT_EQ(LookupEntry(CatalogueList::ItemType, 0x3F), "3F");
  EXPECT_EQ(LookupEntry(CatalogueList::ItemType, -1), "$FFFFFFFF");
  EXPECT_EQ(LookupEntry(CatalogueList::ItemType, 256), "$100");
}

TEST_F(CatalogueListsTest, WithoutAnEndMarkerTheUniqueListIsEmpty) {
  Lines lines = ShapedCatalogue(2, 2, 2, 2);
  // With no "&" line its mark keeps the reset value, so the block has no end after its start and
  // is empty instead of running to the end of the catalogue.
  lines.erase(lines.end() - 2);  // the "&" line
  Use(lines);
  EXPECT_TRUE(ListEntries(CatalogueList::UniqueNumber, ItemFormat::Hif).empty());
  EXPECT_TRUE(ListEntries(CatalogueList::UniqueNumber, ItemFormat::Itm).empty());
  EXPECT_EQ(LookupEntry(CatalogueList::UniqueNumber, 0), "00");
  EXPECT_EQ(ListEntries(CatalogueList::ItemType, ItemFormat::Hif).size(), 2u);
}

TEST_F(CatalogueListsTest, MarkerBlocksEndingBeforeTheyStartAreEmpty) {
  Lines lines = ShapedCatalogue(0, 0, 0, 0);
  // Without entries the two markers are neighbours, so swapping them puts the block's end before
  // its start.
  std::swap(lines[334], lines[335]);  // "#" before "%"
  Use(lines);
  EXPECT_TRUE(ListEntries(CatalogueList::MagicStuff, ItemFormat::Hif).empty());
  EXPECT_TRUE(ListEntries(CatalogueList::MagicStuff, ItemFormat::Itm).empty());
  EXPECT_EQ(LookupEntry(CatalogueList::MagicStuff, 0), "00");
}

// The results fit 16 times the first digit plus the second, with a character that is no upper-case
// digit counting as -1: "1f" gives 16 - 1 = 15 and "$F" gives -16 + 15 = -1. Empty text is 0.
TEST(EntryCodes, AreTheFirstTwoCharacters) {
  EXPECT_EQ(CodeOfEntryText("0C - Fireball"), 12);
  EXPECT_EQ(CodeOfEntryText("1f - x"), 15);
  EXPECT_EQ(CodeOfEntryText(""), 0);
  EXPECT_EQ(CodeOfEntryText("$FFFFFFFF"), -1);
}

}  // namespace
