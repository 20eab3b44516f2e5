// The rebuild: items worked through by hand from the game's formula, items drawn by the game's rules
// that come back unchanged, the changes it names, and the kinds of item it leaves alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "game/game_values.h"
#include "game/item_rebuild.h"
#include "making_support.h"

using namespace kelvorn;

namespace {

// A record holding only what the game keeps when it packs an item; every other byte is junk.
ItemRecord Packed(ItemFormat game, std::int32_t base, std::int32_t seed, std::int32_t checkCode) {
  ItemRecord bytes;
  bytes.fill(0xA5);
  RecordView record(bytes, game);
  record.SetWord(FieldId::TransferCode, base);
  record.SetWord(FieldId::UniCode, seed);
  record.SetWord(FieldId::CheckCode, checkCode);
  record.SetWord(FieldId::Identified, 0);
  record.SetByte(FieldId::Quality, 0);
  for (const FieldId field : {FieldId::Durability, FieldId::MaxDurability, FieldId::Charges, FieldId::MaxCharges}) {
    record.SetWord(field, 0);
  }
  return bytes;
}

// The same of an item: what the game keeps of it, and junk.
ItemRecord PackedOf(const RecordView& item) {
  ItemRecord bytes = Packed(item.Format(), item.Word(FieldId::TransferCode), item.Word(FieldId::UniCode),
                            item.Word(FieldId::CheckCode));
  RecordView record(bytes, item.Format());
  record.SetByte(FieldId::Quality, item.Byte(FieldId::Quality));
  for (const FieldId field :
       {FieldId::Identified, FieldId::Durability, FieldId::MaxDurability, FieldId::Charges, FieldId::MaxCharges}) {
    record.SetWord(field, item.Word(field));
  }
  return bytes;
}

struct HandWorked {
  const char* what;
  std::int32_t base;
  std::int32_t level;
  std::int32_t seed;
  std::vector<std::pair<FieldId, std::int32_t>> fields;
  const char* identifiedName;
};

// Diablo, worked from the formula with the seed's steps 22695478, 2138921681, 1427733316, 71484141:
// the armour roll takes a step even for a range of one; 32637 % 100 = 37 and 21785 % 100 = 85 give
// no bonus level at level 2; the wear is 1090 % (MaxDurability / 2) + MaxDurability / 4 + 1.
const HandWorked handWorked[] = {
    {"a plain Short Sword",
     114,
     2,
     1,
     {{FieldId::Armor, 0},
      {FieldId::Durability, 17},
      {FieldId::Quality, 0},
      {FieldId::Price, 120},
      {FieldId::CheckCode, 2 | 0x100}},
     "Short Sword"},
    {"a plain Cap, its armour 1 + 346 % 3",
     48,
     2,
     1,
     {{FieldId::Armor, 2}, {FieldId::Durability, 9}, {FieldId::Price, 15}},
     "Cap"},
    // Seed 9 at level 6: a bonus level, no unique (7 > 1), a prefix only (0 and 0, then 0 of 2), only
    // good affixes from then on, and the sixth of thirteen prefix entries between levels 3 and 6
    // (Iron twice, Steel twice, Jagged twice, ...): Jagged rolled 35, worth its most, 450, times 3.
    {"a Short Sword with a prefix",
     114,
     6,
     9,
     {{FieldId::PctDamage, 35},
      {FieldId::Prefix, 2},
      {FieldId::Pfv, 450},
      {FieldId::Sfv, 3},
      {FieldId::Price, 810},
      {FieldId::Durability, 12}},
     "Jagged Sword"},
};

TEST(ItemRebuild, RebuildsItemsWorkedByHand) {
  for (const HandWorked& c : handWorked) {
    SCOPED_TRACE(c.what);
    DrawRequest request;
    request.base = c.base;
    request.level = c.level;
    request.seed = c.seed;
    ItemRecord drawn = DrawItem(request).bytes;
    RecordView drawnRecord(drawn, diablo);
    // Rebuilt from what the game keeps alone, it is the drawn item.
    ItemRecord packed = PackedOf(drawnRecord);
    const RebuiltItem rebuilt = RebuildItem(RecordView(packed, diablo));
    ASSERT_TRUE(rebuilt.rebuilt) << rebuilt.notRebuiltReason;
    ItemRecord bytes = rebuilt.bytes;
    const RecordView record(bytes, diablo);
    for (const auto& [field, value] : c.fields) {
      EXPECT_EQ(record.Value(field), value) << FieldOf(field).name;
      EXPECT_EQ(drawnRecord.Value(field), value) << FieldOf(field).name;
    }
    EXPECT_EQ(ReadName(record.NameField(FieldId::IdentifiedName)), c.identifiedName);
    // What the game takes from elsewhere stays as the record had it.
    EXPECT_EQ(record.Word(FieldId::Unknown40), static_cast<std::int32_t>(0xA5A5A5A5));
    EXPECT_EQ(record.Word(FieldId::UseAllowed), static_cast<std::int32_t>(0xA5A5A5A5));
  }
}

struct DrawnCase {
  const char* kind;
  ItemFormat game;
  const char* base;
  std::int32_t level;
  std::int32_t seed;
  bool uniqueMonster;
  ItemQuality quality;
  bool prefix;
  bool suffix;
  bool spell;
  std::int32_t gold = 0;  // gold: its amount, which the game keeps
  Players players = Players::Multi;
};

// Seeds that give each kind of item, low and high levels, in both games.
const DrawnCase drawnCases[] = {
    {"plain", diablo, "Short Sword", 2, 1, false, ItemQuality::Normal, false, false, false},
    {"plain", hellfire, "Short Sword", 2, 1, false, ItemQuality::Normal, false, false, false},
    {"prefix", diablo, "Short Sword", 6, 9, false, ItemQuality::Magic, true, false, false},
    {"prefix", hellfire, "Short Sword", 6, 9, false, ItemQuality::Magic, true, false, false},
    {"suffix", diablo, "Quilted Armor", 12, 13, false, ItemQuality::Magic, false, true, false},
    {"suffix", hellfire, "Quilted Armor", 12, 13, false, ItemQuality::Magic, false, true, false},
    {"prefix and suffix, low", diablo, "Dagger", 3, 7, false, ItemQuality::Magic, true, true, false},
    {"prefix and suffix, low", hellfire, "Dagger", 3, 7, false, ItemQuality::Magic, true, true, false},
    {"prefix and suffix, high", diablo, "Full Plate Mail", 60, 7, false, ItemQuality::Magic, true, true, false},
    {"prefix and suffix, high", hellfire, "Full Plate Mail", 60, 7, false, ItemQuality::Magic, true, true, false},
    {"ring", diablo, "Ring", 40, 7, false, ItemQuality::Magic, true, true, false},
    {"unique", diablo, "Long Sword", 20, 48, false, ItemQuality::Unique, false, false, false},
    {"unique", hellfire, "Long Sword", 20, 48, false, ItemQuality::Unique, false, false, false},
    {"unique of a unique monster", diablo, "Ring", 30, 6, true, ItemQuality::Unique, false, false, false},
    {"unique that reads its finder", hellfire, "Ring", 30, 6, true, ItemQuality::Unique, false, false, false},
    {"staff with a spell", diablo, "Long Staff", 10, 1, false, ItemQuality::Normal, false, false, true},
    {"staff with a spell", hellfire, "Long Staff", 10, 1, false, ItemQuality::Normal, false, false, true},
    {"staff with a spell and a prefix", diablo, "War Staff", 50, 5, false, ItemQuality::Magic, true, false, true},
    {"staff with a spell and a prefix", hellfire, "War Staff", 50, 16, false, ItemQuality::Magic, true, false, true},
    {"staff with a suffix instead of a spell", diablo, "Short Staff", 30, 3, false, ItemQuality::Magic, false, true,
     false},
    {"book, low", diablo, "Book of ", 4, 1, false, ItemQuality::Normal, false, false, true},
    {"book, high", diablo, "Book of ", 60, 1, false, ItemQuality::Normal, false, false, true},
    {"book, low", hellfire, "Book of ", 4, 1, false, ItemQuality::Normal, false, false, true},
    {"book, high", hellfire, "Book of ", 60, 1, false, ItemQuality::Normal, false, false, true},
    {"gold", diablo, "Gold", 10, 3, false, ItemQuality::Normal, false, false, false, 777},
    {"gold", hellfire, "Gold", 10, 3, false, ItemQuality::Normal, false, false, false, 4999},
    {"oil, single player", hellfire, "Oil", 40, 3, false, ItemQuality::Normal, false, false, false, 0, Players::Single},
};

TEST(ItemRebuild, ItemsTheGameDrawsComeBackUnchanged) {
  for (const DrawnCase& c : drawnCases) {
    SCOPED_TRACE(std::string(GameName(c.game)) + " " + c.kind);
    DrawRequest request;
    request.game = c.game;
    request.base = BaseNamed(c.game, c.base);
    request.level = c.level;
    request.seed = c.seed;
    request.uniqueMonster = c.uniqueMonster;
    request.players = c.players;
    if (c.gold != 0) request.gold = c.gold;
    DrawnItem drawn = DrawItem(request);
    RecordView record(drawn.bytes, c.game);
    EXPECT_EQ(record.Byte(FieldId::Quality), static_cast<std::uint8_t>(c.quality));
    EXPECT_EQ(record.Byte(FieldId::Prefix) != 0xFF, c.prefix);
    EXPECT_EQ(record.Byte(FieldId::Suffix) != 0xFF, c.suffix);
    EXPECT_EQ(drawn.choices.spell.has_value(), c.spell);

    const RebuiltItem rebuilt = RebuildItem(record, c.players);
    ASSERT_TRUE(rebuilt.rebuilt) << rebuilt.notRebuiltReason;
    EXPECT_EQ(rebuilt.bytes, drawn.bytes);
    EXPECT_TRUE(RebuildChanges(record, rebuilt).empty());
    // The user's choices of what the game drew make the same item.
    EXPECT_EQ(MakeItem(drawn.choices).bytes, drawn.bytes);
  }
}

// Many seeds over the kinds of base item and the levels: whatever the game draws, the rebuild gives
// again, and the maker makes again from the choices drawn.
TEST(ItemRebuild, AnyDrawComesBackAndTheMakerMakesItAgain) {
  std::mt19937 random(20240611);
  const char* bases[] = {"Short Sword", "Short Bow", "Buckler", "Quilted Armor", "Great Helm",        "Long Staff",
                         "War Staff",   "Ring",      "Amulet",  "Book of ",      "Potion of Healing", "Cleaver"};
  for (const ItemFormat game : {diablo, hellfire}) {
    for (const char* base : bases) {
      for (int draw = 0; draw < 60; ++draw) {
        DrawRequest request;
        request.game = game;
        request.base = BaseNamed(game, base);
        request.level = static_cast<std::int32_t>(random() % 64);
        request.seed = static_cast<std::int32_t>(random() & 0x7FFFFFFF);
        request.uniqueMonster = random() % 4 == 0;
        request.onlyGood = random() % 4 == 0;
        // A quest's base item is made into the unique its seed numbers.
        if (std::string_view(base) == "Cleaver") request.seed = 0;
        SCOPED_TRACE(std::string(GameName(game)) + " " + base + " level " + std::to_string(request.level) + " seed " +
                     std::to_string(request.seed));
        DrawnItem drawn = DrawItem(request);
        RecordView record(drawn.bytes, game);
        const RebuiltItem rebuilt = RebuildItem(record);
        ASSERT_TRUE(rebuilt.rebuilt) << rebuilt.notRebuiltReason;
        EXPECT_EQ(rebuilt.bytes, drawn.bytes);

        ItemRecord made = MakeItem(drawn.choices).bytes;
        // A plain item the game tried to give an affix, and found none for, carries its short name
        // when its name is too wide; one made plain keeps its name.
        if (record.Byte(FieldId::Quality) == 0) {
          RecordView(made, game).SetNameField(FieldId::IdentifiedName, record.NameField(FieldId::IdentifiedName));
        }
        EXPECT_EQ(made, drawn.bytes);
      }
    }
  }
}

TEST(ItemRebuild, NamesEachFieldARebuildChangesWithItsValues) {
  DrawRequest request;
  request.base = 114;
  request.level = 6;
  request.seed = 9;
  const ItemRecord jagged = DrawItem(request).bytes;
  struct Edit {
    FieldId field;
    std::function<void(RecordView&)> change;
    std::string now;
    std::string after;
  };
  const Edit edits[] = {
      {FieldId::Price, [](RecordView& r) { r.SetWord(FieldId::Price, 5000); }, "5000", "810"},
      {FieldId::Prefix, [](RecordView& r) { r.SetByte(FieldId::Prefix, 4); }, "4", "2"},
      {FieldId::PctDamage, [](RecordView& r) { r.SetWord(FieldId::PctDamage, 60); }, "60", "35"},
      {FieldId::IdentifiedName,
       [](RecordView& r) { r.SetNameField(FieldId::IdentifiedName, StoreName("King's Sword")); }, "King's Sword",
       "Jagged Sword"},
      {FieldId::Unknown251, [](RecordView& r) { r.SetByte(FieldId::Unknown251, 1); }, "1", "0"},
  };
  for (const Edit& edit : edits) {
    ItemRecord bytes = jagged;
    RecordView record(bytes, diablo);
    edit.change(record);
    const std::vector<FieldChange> changes = RebuildChanges(record, RebuildItem(record));
    ASSERT_EQ(changes.size(), 1u) << FieldOf(edit.field).name;
    EXPECT_EQ(changes[0].field, edit.field);
    EXPECT_EQ(changes[0].now, edit.now);
    EXPECT_EQ(changes[0].after, edit.after);
  }
  // What the game keeps, and what it takes from elsewhere, a rebuild leaves as it is.
  ItemRecord bytes = jagged;
  RecordView record(bytes, diablo);
  record.SetWord(FieldId::Durability, 3);
  record.SetWord(FieldId::Identified, 1);
  record.SetWord(FieldId::UseAllowed, 0);
  record.SetWord(FieldId::Unknown60, 99);
  record.SetWord(FieldId::UniqueNumber, 7);
  record.SetByte(FieldId::Unknown362, 1);
  record.SetWord(FieldId::SpellLevel, 0x10000);
  EXPECT_TRUE(RebuildChanges(record, RebuildItem(record)).empty());
}

// What the game's packed item cannot hold comes back at its width, and is named with the reason.
TEST(ItemRebuild, PutsBackWhatItKeepsAtThePackedWidths) {
  struct Cut {
    const char* what;
    std::function<void(RecordView&)> change;
    std::vector<FieldChange> changes;
  };
  const std::string oneByte = "the game keeps one byte", twoBytes = "the game keeps two bytes",
                    shared = "the game keeps Identified + 2 x Quality in one byte";
  const Cut cuts[] = {
      {"durability past a byte",
       [](RecordView& r) { r.SetWord(FieldId::MaxDurability, 275); },
       {{FieldId::MaxDurability, "275", "19", oneByte}}},
      {"durability of a byte",
       [](RecordView& r) { r.SetWord(FieldId::MaxDurability, 256); },
       {{FieldId::MaxDurability, "256", "0", oneByte}}},
      {"Identified 2 of a plain item",
       [](RecordView& r) { r.SetWord(FieldId::Identified, 2); },
       {{FieldId::Identified, "2", "0", shared}, {FieldId::Quality, "0", "1", shared}}},
      {"charges below zero",
       [](RecordView& r) { r.SetWord(FieldId::Charges, -1); },
       {{FieldId::Charges, "-1", "255", oneByte}}},
      {"CheckCode's upper bytes",
       [](RecordView& r) { r.SetWord(FieldId::CheckCode, 0x10000 | 2 | 0x100); },
       {{FieldId::CheckCode, "65794", "258", twoBytes}}},
      {"TransferCode past two bytes",
       [](RecordView& r) { r.SetWord(FieldId::TransferCode, 0x10000 + 114); },
       {{FieldId::TransferCode, "65650", "114", twoBytes}}},
  };
  DrawRequest request;
  request.base = 114;
  request.level = 2;
  request.seed = 1;
  const ItemRecord plain = DrawItem(request).bytes;
  for (const Cut& cut : cuts) {
    SCOPED_TRACE(cut.what);
    ItemRecord bytes = plain;
    RecordView record(bytes, diablo);
    cut.change(record);
    const std::vector<FieldChange> changes = RebuildChanges(record, RebuildItem(record));
    ASSERT_EQ(changes.size(), cut.changes.size());
    for (std::size_t i = 0; i < changes.size(); ++i) {
      EXPECT_EQ(changes[i].field, cut.changes[i].field);
      EXPECT_EQ(changes[i].now, cut.changes[i].now);
      EXPECT_EQ(changes[i].after, cut.changes[i].after);
      EXPECT_EQ(changes[i].reason, cut.changes[i].reason);
    }
  }
  // A pile of gold keeps two bytes of its amount, and is drawn by what is left of it.
  ItemRecord gold = Packed(diablo, 0, 3, 0x105);
  RecordView(gold, diablo).SetWord(FieldId::UnidPrice, 70000);
  const RecordView goldRecord(gold, diablo);
  const std::vector<FieldChange> changes = RebuildChanges(goldRecord, RebuildItem(goldRecord));
  const auto amount =
      std::find_if(changes.begin(), changes.end(), [](const FieldChange& c) { return c.field == FieldId::UnidPrice; });
  ASSERT_NE(amount, changes.end());
  EXPECT_EQ(amount->after, "4464");
  EXPECT_EQ(amount->reason, twoBytes);
}

TEST(ItemRebuild, LeavesAloneTheKindsWhoseRulesAreNotKnownHere) {
  struct Unknown {
    ItemFormat game;
    std::int32_t base;
    std::int32_t seed;
    std::int32_t checkCode;
    std::string reason;
  };
  const Unknown cases[] = {
      {diablo, 114, 5, 0x400 | 10,
       "CheckCode 040A marks an item of a store, which the game rebuilds by that store's rules, "
       "not known here"},
      {diablo, 77, 5, 0x180 | 10,
       "CheckCode 018A marks a potion or scroll of the game's useful drops, which it rebuilds "
       "by rules not known here"},
      {diablo, 23, 5, 10, "the game rebuilds an ear from its hero's name, by rules not known here"},
      {diablo, 156, 5, 10, "TransferCode 156 is no place of Diablo's base items"},
      {hellfire, 170, 5, 10, "TransferCode 170 is no place of Hellfire's base items"},
      {hellfire, -1, 5, 10,
       "the game keeps TransferCode in two bytes, and 65535 there marks an empty place: the hero "
       "loses the item"},
      {diablo, 35, 5, 10, "TransferCode 35 is an empty place of Diablo's base items"},
      {diablo, 6, 500, 0x200,
       "its base item is a quest's, made into the unique item its UniCode numbers, and the game "
       "has no unique item 500"},
      {hellfire, 86, 5, 20, "which of its two oils a multiplayer game's draw gives is not known here"},
  };
  for (const Unknown& c : cases) {
    ItemRecord bytes = Packed(c.game, c.base, c.seed, c.checkCode);
    const RecordView record(bytes, c.game);
    const RebuiltItem rebuilt = RebuildItem(record);
    EXPECT_FALSE(rebuilt.rebuilt) << c.reason;
    EXPECT_EQ(rebuilt.notRebuiltReason, c.reason);
    EXPECT_EQ(rebuilt.bytes, bytes);
    EXPECT_TRUE(RebuildChanges(record, rebuilt).empty());
  }
}

TEST(ItemRebuild, StartingItemsAndGoldAreMadeAsTheGameMakesThemAgain) {
  for (const ItemFormat game : {diablo, hellfire}) {
    // CheckCode 0: a starting item, its armour the least of its base's and no flags.
    ItemRecord buckler = Packed(game, 71, 77, 0);
    ItemRecord rebuiltBuckler = RebuildItem(RecordView(buckler, game)).bytes;
    EXPECT_EQ(RecordView(rebuiltBuckler, game).Word(FieldId::Armor), 1);
    EXPECT_EQ(RecordView(rebuiltBuckler, game).Word(FieldId::UniCode), 77);
    ItemRecord crown = Packed(game, 7, 1, 0);
    ItemRecord rebuiltCrown = RebuildItem(RecordView(crown, game)).bytes;
    EXPECT_EQ(RecordView(rebuiltCrown, game).Byte(FieldId::MagicSpec2), 0);

    // Gold keeps its amount and is drawn by it.
    ItemRecord gold = Packed(game, 0, 3, 0x105);
    RecordView(gold, game).SetWord(FieldId::UnidPrice, 2600);
    ItemRecord rebuiltGold = RebuildItem(RecordView(gold, game)).bytes;
    const RecordView goldRecord(rebuiltGold, game);
    EXPECT_EQ(goldRecord.Word(FieldId::UnidPrice), 2600);
    EXPECT_EQ(goldRecord.Word(FieldId::Graphic), 6);
    EXPECT_EQ(goldRecord.Word(FieldId::Price), 0);
    EXPECT_EQ(goldRecord.Word(FieldId::CheckCode), 0x105);
    EXPECT_EQ(ReadName(goldRecord.NameField(FieldId::Name)), "Gold");
  }
}

TEST(ItemRebuild, SinglePlayerDrawsOtherwise) {
  // In a multiplayer game the book is Heal Other, which a single-player game never draws.
  DrawRequest request;
  request.game = hellfire;
  request.base = BaseNamed(hellfire, "Book of ");
  request.level = 4;
  request.seed = 1;
  DrawnItem book = DrawItem(request);
  EXPECT_EQ(book.choices.spell, SpellNamed(hellfire, "Heal Other"));
  ItemRecord bytes = book.bytes;
  const RecordView record(bytes, hellfire);
  EXPECT_TRUE(RebuildChanges(record, RebuildItem(record, Players::Multi)).empty());
  ItemRecord single = RebuildItem(record, Players::Single).bytes;
  EXPECT_NE(SpellId(RecordView(single, hellfire)), SpellNamed(hellfire, "Heal Other"));

  // A single-player game draws Hellfire's oils by their levels.
  ItemRecord oil = Packed(hellfire, 86, 5, 20);
  EXPECT_TRUE(RebuildItem(RecordView(oil, hellfire), Players::Single).rebuilt);
}

TEST(ItemRebuild, KeepsWhatAPowerTakesFromTheFinder) {
  // Gladiator's Ring moves its finder's life to mana.
  DrawRequest request;
  request.game = hellfire;
  request.base = BaseNamed(hellfire, "Ring");
  request.level = 30;
  request.seed = 6;
  request.uniqueMonster = true;
  DrawnItem ring = DrawItem(request);
  EXPECT_EQ(ring.choices.unique, UniqueNamed(hellfire, "Gladiator's Ring"));
  ItemRecord bytes = ring.bytes;
  RecordView record(bytes, hellfire);
  record.SetWord(FieldId::Life, -40 * 64);
  record.SetWord(FieldId::Mana, 40 * 64);
  const RebuiltItem rebuilt = RebuildItem(record);
  EXPECT_TRUE(RebuildChanges(record, rebuilt).empty());
  EXPECT_NE(std::find(rebuilt.keptUnknown.begin(), rebuilt.keptUnknown.end(), FieldId::Life),
            rebuilt.keptUnknown.end());
}

}  // namespace
