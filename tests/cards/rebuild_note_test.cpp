// The card's note on what a multiplayer game makes of the item when it rebuilds it from its seed,
// on items the game's own rules drew: edited ones, untouched ones, and kinds not rebuilt here.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "catalogue/catalogue.h"
#include "cards/test_item.h"
#include "game/item_maker.h"

using namespace kelvorn;

namespace {

using F = FieldId;

// Diablo's Jagged Sword (base 114) as the game drops it at level 6 from seed 9: Price 810, Prefix 02
// ("Jagged", +35% damage).
ItemRecord JaggedSword() {
  DrawRequest request;
  request.base = 114;
  request.level = 6;
  request.seed = 9;
  return DrawItem(request).bytes;
}

std::vector<std::string> RebuildNoteTexts(const ItemCard& card) {
  std::vector<std::string> texts;
  for (const CardNote& note : card.notes) {
    if (IsRebuildNote(note)) texts.push_back(NoteText(note, card.format));
  }
  return texts;
}

// Codes are written by the shipped catalogue's lines, as the other notes write them.
class RebuildNote : public ::testing::Test {
 protected:
  void SetUp() override {
    Catalogue = ReadCatalogueFile(std::string(KELVORN_DATA_DIR) + "/Data.txt");
    ScanSectionMarks();
  }
  void TearDown() override {
    Catalogue.clear();
    SectionMarks = {};
  }
};

TEST_F(RebuildNote, NamesEachEditedFieldWithItsValueNowAndAfterTheRebuild) {
  // A sentence saying when the game rebuilds, then one change a line.
  const std::string start = "A multiplayer game, or a new single-player game, rebuilds this item from its seed:";
  struct Edit {
    const char* what;
    std::function<void(RecordView&)> change;
    std::string changes;
  };
  const Edit edits[] = {
      {"price", [](RecordView& r) { r.SetWord(F::Price, 5000); }, "\nPrice: 5000 -> 810"},
      {"prefix", [](RecordView& r) { r.SetByte(F::Prefix, 4); },
       "\nPrefix: 04 - +% to hit and +% damage -> 02 - +% damage"},
      {"name and roll",
       [](RecordView& r) {
         r.SetNameField(F::IdentifiedName, StoreName("King's Sword"));
         r.SetWord(F::PctDamage, 60);
       },
       "\nIdentifiedName: \"King's Sword\" -> \"Jagged Sword\"\nPctDamage: 60 -> 35"},
      {"several, in the record's order",
       [](RecordView& r) {
         r.SetByte(F::Unknown251, 1);
         r.SetWord(F::Price, 5000);
         r.SetByte(F::Prefix, 4);
       },
       "\nPrice: 5000 -> 810\nUnknown251: 1 -> 0\nPrefix: 04 - +% to hit and +% damage -> 02 - +% damage"},
      {"past the packed item's widths",
       [](RecordView& r) {
         r.SetWord(F::Identified, 2);
         r.SetWord(F::MaxDurability, 275);
       },
       "\nIdentified: 2 -> 0 (the game keeps Identified + 2 x Quality in one byte)"
       "\nQuality: Magic -> Unique (the game keeps Identified + 2 x Quality in one byte)"
       "\nMaxDurability: 275 -> 19 (the game keeps one byte)"},
  };
  for (const Edit& edit : edits) {
    ItemRecord bytes = JaggedSword();
    RecordView record(bytes, ItemFormat::Itm);
    edit.change(record);
    const ItemCard card = BuildItemCard(record);
    EXPECT_EQ(RebuildNoteTexts(card), std::vector<std::string>{start + edit.changes}) << edit.what;
    EXPECT_TRUE(IsRebuildNote(card.notes.back())) << edit.what;
  }
}

// What the game keeps of the packed item is no change, nor what it takes from elsewhere.
TEST_F(RebuildNote, NoneForItemsTheGameDrewOrForWhatTheGameKeeps) {
  const struct {
    ItemFormat game;
    std::int32_t base;
    std::int32_t level;
    std::int32_t seed;
  } drops[] = {{ItemFormat::Itm, 114, 6, 9},
               {ItemFormat::Itm, 71, 30, 1234},
               {ItemFormat::Hif, 114, 6, 9},
               {ItemFormat::Hif, 71, 55, 777}};
  for (const auto& drop : drops) {
    DrawRequest request;
    request.game = drop.game;
    request.base = drop.base;
    request.level = drop.level;
    request.seed = drop.seed;
    ItemRecord bytes = DrawItem(request).bytes;
    RecordView record(bytes, drop.game);
    EXPECT_EQ(RebuildNoteTexts(BuildItemCard(record)), std::vector<std::string>{}) << drop.base << " " << drop.seed;
    record.SetWord(F::Identified, 1);
    record.SetWord(F::Durability, 1);
    record.SetWord(F::UseAllowed, 0);
    EXPECT_EQ(RebuildNoteTexts(BuildItemCard(record)), std::vector<std::string>{}) << drop.base << " " << drop.seed;
  }
}

TEST_F(RebuildNote, KindsNotRebuiltHereSaySoWithTheRebuildsReason) {
  const struct {
    std::int32_t transferCode;
    std::int32_t checkCode;
    std::string reason;
  } kinds[] = {
      {114, 0x400 | 10,
       "CheckCode 040A marks an item of a store, which the game rebuilds by that store's rules, not known here"},
      {156, 10, "TransferCode 156 is no place of Diablo's base items"},
  };
  for (const auto& kind : kinds) {
    ItemRecord bytes = JaggedSword();
    RecordView record(bytes, ItemFormat::Itm);
    record.SetWord(F::TransferCode, kind.transferCode);
    record.SetWord(F::CheckCode, kind.checkCode);
    const ItemCard card = BuildItemCard(record);
    EXPECT_EQ(RebuildNoteTexts(card),
              std::vector<std::string>{"A multiplayer game, or a new single-player game, rebuilds this item from its "
                                       "seed; this kind is not rebuilt here (" +
                                       kind.reason + ")."});
    EXPECT_EQ(card.notes.back().fields, (std::vector<FieldId>{F::TransferCode, F::UniCode, F::CheckCode}));
  }
}

// An empty place is no item: the game packs none, so there is nothing to rebuild.
TEST(RebuildNoteOfNoItem, NoneForAnEmptyPlace) {
  for (const ItemFormat format : bothGames) {
    const ItemCard card = TestItem(format).Set(F::ItemType, -1).Card();
    EXPECT_FALSE(std::any_of(card.notes.begin(), card.notes.end(), IsRebuildNote)) << GameName(format);
  }
}

}  // namespace
