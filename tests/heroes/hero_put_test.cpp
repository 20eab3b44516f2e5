// Putting an item into a single-player hero: back where it was taken from, the save's files come
// back byte for byte; into a free place, both files gain it; every refusal and every save the game
// would not read leave the save as it was, with nothing written beside it.

#include <gtest/gtest.h>

#include "heroes/hero.h"
#include "heroes/hero_put.h"
#include "heroes/save_codec.h"
#include "heroes/save_writing.h"
#include "support/temp_folder.h"
#include "support/test_hero.h"

using namespace kelvorn;

namespace {

struct Decoded {
  std::string hero, game, level;
};

// A file the archive lacks reads as "(none)" and one that fails to decode as "(does not decode)",
// so a file lost or spoilt by a put shows up as a plain difference. The password is fixed, so this
// suits only saves encoded with it.
Decoded DecodedFiles(const std::string& archiveBytes) {
  const SaveArchive archive(archiveBytes);
  const auto decoded = [&](const char* name) {
    const std::optional<std::string> encoded = archive.Read(name);
    return encoded ? DecodeSaveFile(*encoded, "xrgyrkj1").value_or("(does not decode)") : "(none)";
  };
  return {decoded("hero"), decoded("game"), decoded("perml01")};
}

// The optional is dereferenced unchecked, so the name must be one PutPlaceOfName knows; an unknown
// name would be undefined behaviour, not a failed test.
PutPlace Place(const std::string& name) { return *PutPlaceOfName(name); }

// Opens, puts and writes, as the command does.
std::string PutAndWrite(const std::string& path, const std::string& place, const ItemRecord& record,
                        ItemFormat format) {
  const HeroSave save = OpenHeroSave(path, "");
  const PutResult result = PutItem(save, Place(place), record, format);
  // ReplaceSave also gets the bytes the save was read as, which lets it notice a file changed in
  // between. Its result is the path of the copy kept of the old save.
  return ReplaceSave(path, save.archive.Bytes(), result.archive);
}

TEST(HeroPut, TakenAndPutBackEveryFileStaysByteForByte) {
  for (const auto& [game, name] : {std::pair{ItemFormat::Itm, "single_0.sv"}, {ItemFormat::Hif, "single_5.hsv"}}) {
    for (const bool withGame : {true, false}) {
      TempFolder folder;
      test_hero::Hero made = test_hero::Equipped(game);
      made.withGame = withGame;
      const std::string path = folder.WriteText(name, test_hero::Save(made));
      const Decoded before = DecodedFiles(test_hero::Save(made));
      const Hero hero = ReadHero(OpenHeroSave(path, ""));
      // Each round opens the save afresh and does not write the result back, so one item's put
      // cannot affect the next.
      for (const HeroItem& item : hero.items) {
        // Worn items are passed over because PutItem takes no body slot, as the "chest" case of
        // the refusals shows.
        if (item.slot.area == SlotArea::Body) continue;
        SCOPED_TRACE(std::string(name) + " " + SlotName(item.slot) + (withGame ? "" : " without a game file"));
        const PutResult result = PutItem(OpenHeroSave(path, ""), Place(SlotName(item.slot)), item.record, game);
        const Decoded after = DecodedFiles(result.archive);
        EXPECT_EQ(after.hero, before.hero);
        EXPECT_EQ(after.game, before.game);
        EXPECT_EQ(after.level, before.level);
      }
    }
  }
}

TEST(HeroPut, IntoAFreePlaceBothFilesGainTheItemAndItsGold) {
  TempFolder folder;
  const test_hero::Hero made = test_hero::Equipped(ItemFormat::Hif);
  const std::string path = folder.WriteText("single_0.hsv", test_hero::Save(made));
  // The last argument is the pile's gold: 300 on top of the hero's 1200 gives the 1500 expected
  // below.
  const ItemRecord gold = test_hero::PlainItem(ItemFormat::Hif, 0, 77, 300);
  const ItemRecord buckler = test_hero::PlainItem(ItemFormat::Hif, 71, 78);
  const std::string copy = PutAndWrite(path, "inventory", gold, ItemFormat::Hif);
  // The place is column 3, row 4, counted from 1, and names the item's lower left cell: (4 - 1) *
  // 10 + (3 - 1) = 32, so a two by two item covers 22, 23, 32 and 33.
  PutAndWrite(path, "inv@3,4", buckler, ItemFormat::Hif);

  // The first put's copy is compared only after the second put, so the second must not have
  // overwritten it.
  EXPECT_EQ(TempFolder::Read(copy), TempFolder::Read(folder.WriteText("old", test_hero::Save(made))));
  const HeroSave save = OpenHeroSave(path, "");
  ASSERT_TRUE(save.game);
  const Hero hero = ReadHero(save);
  EXPECT_EQ(hero.gold, 1500);
  EXPECT_TRUE(hero.differences.empty());
  // Slot numbers count from 0 and the hero starts with three inventory items, so the two new ones
  // are 3 and 4 in the order they were put.
  const HeroItem* first = ItemAt(hero, {SlotArea::Inventory, 3});
  const HeroItem* second = ItemAt(hero, {SlotArea::Inventory, 4});
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->cells, std::vector<std::size_t>{20});  // the first free column, its first free row
  EXPECT_EQ(second->cells, (std::vector<std::size_t>{22, 23, 32, 33}));
  EXPECT_EQ(first->difference, "");
  // Read from the hero file alone, as a new game reads it.
  HeroSave packedOnly = save;
  packedOnly.game.reset();
  EXPECT_EQ(ReadHero(packedOnly).gold, 1500);
  EXPECT_EQ(ItemAt(ReadHero(packedOnly), {SlotArea::Inventory, 4})->cells, second->cells);
}

TEST(HeroPut, RefusalsLeaveTheSaveAsItWas) {
  const ItemFormat game = ItemFormat::Itm;
  const ItemRecord sword = test_hero::PlainItem(game, 114, 5);
  const ItemRecord potion = test_hero::PlainItem(game, 77, 6);
  test_hero::Hero full = test_hero::Equipped(game);
  full.inventory.clear();
  // Forty one-cell potions fill the ten by four grid: i = 37 lands in column 7, row 3, counted
  // from 0.
  for (int i = 0; i < 40; ++i) full.inventory.push_back({test_hero::PlainItem(game, 77, 100 + i), i % 10, i / 10});
  // "inv@2,2" is cell 11, which the item on cells 0, 1, 10 and 11 covers. "inv@1,2" would need a
  // row above the grid, since the sword is three cells high and reaches upwards from row 2.
  const struct {
    const char* what;
    std::string file;
    test_hero::Hero hero;
    std::string place;
    ItemRecord item;
    ItemFormat format;
    std::string password = "xrgyrkj1";
  } cases[] = {
      {"a multiplayer save", "multi_0.sv", test_hero::Equipped(game), "inventory", potion, game, "szqnlsk1"},
      {"an item of the other game", "single_0.sv", test_hero::Equipped(game), "inventory", potion, ItemFormat::Hif},
      {"a body slot", "single_0.sv", test_hero::Equipped(game), "chest", potion, game},
      {"a sword on the belt", "single_0.sv", test_hero::Equipped(game), "belt2", sword, game},
      {"taken cells", "single_0.sv", test_hero::Equipped(game), "inv@2,2", potion, game},
      {"a place past the grid", "single_0.sv", test_hero::Equipped(game), "inv@1,2", sword, game},
      {"an item the hero has not", "single_0.sv", test_hero::Equipped(game), "inv9", potion, game},
      {"a full inventory", "single_0.sv", full, "inventory", potion, game},
      {"a pile larger than the game's", "single_0.sv", test_hero::Equipped(game), "inventory",
       test_hero::PlainItem(game, 0, 7, 5001), game},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    const std::string path = folder.WriteText(
        c.file, test_hero::Save(c.hero, test_hero::HeroFile(c.hero), test_hero::GameFile(c.hero), c.password));
    const std::vector<std::uint8_t> before = TempFolder::Read(path);
    EXPECT_THROW(PutAndWrite(path, c.place, c.item, c.format), UserError);
    EXPECT_EQ(TempFolder::Read(path), before);
    // One name in the folder means that no copy and no half-written file was left beside the save.
    EXPECT_EQ(folder.Names().size(), 1u);
  }
}

std::string Flipped(std::string bytes, std::size_t at) {
  bytes[at] = static_cast<char>(bytes[at] ^ 0x40);
  return bytes;
}

TEST(HeroPut, SavesTheGameWouldNotReadAreRefusedWithNothingWritten) {
  const test_hero::Hero hero = test_hero::Equipped(ItemFormat::Itm);
  const std::string heroBytes = test_hero::HeroFile(hero), gameBytes = test_hero::GameFile(hero);
  // The hero file is altered before it is encoded and packed, so the archive itself stays sound
  // and only the hero's contents can be refused.
  const auto withHero = [&](std::string bytes) { return test_hero::Save(hero, bytes, gameBytes); };
  const auto withGrid = [&](std::size_t cell, std::int8_t value) {
    std::string bytes = heroBytes;
    // The grid starts at byte 1017 with one signed byte for each cell. The value 4 in cell 25
    // points past a list of three items; -3 in cell 1 gives the third item a cell the first one
    // covers.
    bytes[1017 + cell] = static_cast<char>(value);
    return withHero(bytes);
  };
  std::string many = heroBytes;
  // Byte 1057 follows the 40 grid cells (1017 + 40) and holds the number of items, here one more
  // than the grid has cells.
  many[1057] = 41;
  const std::string good = test_hero::Save(hero);
  const struct {
    const char* what;
    std::string file;
    std::string save;
  } cases[] = {
      {"a truncated archive", "single_0.sv", good.substr(0, good.size() - 100)},
      {"another layout", "single_0.sv",
       [&] {
         std::string bytes = good;
         bytes[16] = 0;  // the hash table elsewhere
         return bytes;
       }()},
      {"a bad check", "single_0.sv", Flipped(good, 65640 + 12 + 500)},
      {"a wrong password", "single_0.sv", test_hero::Save(hero, heroBytes, gameBytes, "szqnlsk1")},
      {"a hero of 1265 bytes", "single_0.sv", withHero(heroBytes.substr(0, 1265))},
      {"a grid pointing past the list", "single_0.sv", withGrid(25, 4)},
      {"overlapping cells", "single_0.sv", withGrid(1, -3)},
      {"41 items", "single_0.sv", withHero(many)},
      {"a Diablo game in a Hellfire save", "single_0.hsv", good},
      {"a name the game gives no save", "hero.sv", good},
  };
  const ItemRecord potion = test_hero::PlainItem(ItemFormat::Itm, 77, 6);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    const std::string path = folder.WriteText(c.file, c.save);
    const std::vector<std::uint8_t> before = TempFolder::Read(path);
    EXPECT_THROW(PutAndWrite(path, "inventory", potion, ItemFormat::Itm), UserError);
    EXPECT_EQ(TempFolder::Read(path), before);
    EXPECT_EQ(folder.Names().size(), 1u);
  }
}

TEST(HeroPut, ASaveChangedSinceItWasReadIsRefused) {
  TempFolder folder;
  const test_hero::Hero made = test_hero::Equipped(ItemFormat::Itm);
  const std::string path = folder.WriteText("single_0.sv", test_hero::Save(made));
  const HeroSave save = OpenHeroSave(path, "");
  const PutResult result =
      PutItem(save, Place("inventory"), test_hero::PlainItem(ItemFormat::Itm, 77, 9), ItemFormat::Itm);
  test_hero::Hero played = made;
  played.level = 13;
  // Written under the same name, this replaces the file that the save was read from, as if the
  // game had saved in between.
  const std::string changed = folder.WriteText("single_0.sv", test_hero::Save(played));
  EXPECT_THROW(ReplaceSave(path, save.archive.Bytes(), result.archive), UserError);
  EXPECT_EQ(TempFolder::Read(changed), TempFolder::Read(folder.WriteText("played", test_hero::Save(played))));
  // The two names are the save itself and "played", written for the comparison above, so the
  // refusal left no copy.
  EXPECT_EQ(folder.Names().size(), 2u);
}

}  // namespace
