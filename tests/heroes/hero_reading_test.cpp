// Reading a hero: every item of every kind of place from the game file where a single-player save
// has one, else rebuilt from the hero file's packed form; the differences of the two files named.

#include <gtest/gtest.h>

#include "heroes/hero.h"
#include "support/temp_folder.h"
#include "support/test_hero.h"

using namespace kelvorn;

namespace {

struct Listed {
  std::string slot;
  std::vector<std::size_t> cells;
  std::int32_t index;
};

std::vector<Listed> ListOf(const Hero& hero) {
  std::vector<Listed> listed;
  for (const HeroItem& item : hero.items) {
    // RecordView can also write, so it gets a copy; the hero stays const.
    ItemRecord bytes = item.record;
    listed.push_back({SlotName(item.slot), item.cells, RecordView(bytes, hero.game).Word(FieldId::TransferCode)});
  }
  return listed;
}

// Both ways of reading must give this hero, so one list serves the game file and the packed form.
// A failed ASSERT leaves only this function: the calling test goes on.
void ExpectEquipped(const Hero& hero, ItemFormat game) {
  const std::int32_t sword = game == ItemFormat::Itm ? 114 : 119;
  // Grid cells are numbered by rows of ten, so 19, 29, 39 is the last column from the second row
  // down. Worn and belt items have no cells, and the empty belt places between 1 and 4 are not
  // listed.
  const std::vector<Listed> expected = {
      {"head", {}, 48},  {"left-hand", {}, sword},      {"inv1", {0, 1, 10, 11}, 71},
      {"inv2", {35}, 0}, {"inv3", {19, 29, 39}, sword}, {"belt1", {}, 77},
      {"belt4", {}, 77},
  };
  const std::vector<Listed> listed = ListOf(hero);
  ASSERT_EQ(listed.size(), expected.size());
  for (std::size_t i = 0; i < listed.size(); ++i) {
    EXPECT_EQ(listed[i].slot, expected[i].slot);
    EXPECT_EQ(listed[i].cells, expected[i].cells) << listed[i].slot;
    EXPECT_EQ(listed[i].index, expected[i].index) << listed[i].slot;
  }
  EXPECT_EQ(hero.name, "Aldric");
  EXPECT_EQ(hero.level, 12);
  EXPECT_EQ(hero.gold, 1200);
  EXPECT_EQ(HeroClassName(hero.heroClass, game), "Warrior");
}

TEST(HeroReading, SinglePlayerItemsAreTheGameFilesWholeRecords) {
  for (const auto& [game, name] : {std::pair{ItemFormat::Itm, "single_0.sv"}, {ItemFormat::Hif, "single_3.hsv"}}) {
    SCOPED_TRACE(name);
    TempFolder folder;
    test_hero::Hero made = test_hero::Equipped(game);
    // An edit the packed form cannot hold: only the game file keeps it.
    RecordView(*made.body[4], game).SetWord(FieldId::MaxDamage, 99);
    const std::string save = folder.WriteText(name, test_hero::Save(made));
    const Hero hero = ReadHero(OpenHeroSave(save, ""));
    ExpectEquipped(hero, game);
    EXPECT_TRUE(hero.fromGameFile);
    // Comparing the whole record, with its MaxDamage of 99, shows that it came from the game file;
    // that word could not have been rebuilt.
    EXPECT_EQ(hero.items[1].record, *made.body[4]);
    for (const HeroItem& item : hero.items) {
      EXPECT_TRUE(item.fullRecord);
      // The hero file cannot hold the edit to MaxDamage, yet that must not be named as a
      // difference.
      EXPECT_EQ(item.difference, "") << SlotName(item.slot);
    }
  }
}

TEST(HeroReading, WithoutAGameFileEveryItemIsRebuiltFromItsPackedForm) {
  const struct {
    ItemFormat game;
    const char* name;
    std::string password;
    std::string computer;
  } cases[] = {
      {ItemFormat::Itm, "single_1.sv", "xrgyrkj1", ""},
      {ItemFormat::Itm, "multi_2.sv", "szqnlsk1", ""},
      {ItemFormat::Itm, "MULTI_2.SV", "DESKTOP-42", "DESKTOP-42"},  // an old hero, by the computer's name
      {ItemFormat::Hif, "hrinfo_0.drv", "KELVORNBOX", "KELVORNBOX"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    test_hero::Hero made = test_hero::Equipped(c.game);
    made.withGame = false;
    const std::string save = folder.WriteText(c.name, test_hero::Save(made, test_hero::HeroFile(made), "", c.password));
    // The password is not passed on here: OpenHeroSave has to manage with just the path and the
    // computer's name.
    const Hero hero = ReadHero(OpenHeroSave(save, c.computer));
    ExpectEquipped(hero, c.game);
    for (const HeroItem& item : hero.items) EXPECT_FALSE(item.fullRecord);
    if (!c.computer.empty()) {
      EXPECT_THROW(OpenHeroSave(save, "ANOTHERBOX"), UserError) << "the wrong computer";
    }
  }
}

TEST(HeroReading, ARebuiltItemIsUsableWhereTheHerosBaseStatsMeetItsRequirements) {
  // 18 just meets the requirement and 17 just misses it; UseAllowed must follow from the hero's
  // strength, 1 and then 0.
  for (const int strength : {18, 17}) {
    TempFolder folder;
    test_hero::Hero made = test_hero::Equipped(ItemFormat::Itm);
    made.withGame = false;
    made.strength = strength;  // the Short Sword asks for 18
    const Hero hero = ReadHero(OpenHeroSave(folder.WriteText("single_0.sv", test_hero::Save(made)), ""));
    ItemRecord sword = ItemAt(hero, {SlotArea::Body, 4})->record;
    EXPECT_EQ(RecordView(sword, ItemFormat::Itm).Word(FieldId::UseAllowed), strength >= 18 ? 1 : 0) << strength;
  }
}

TEST(HeroReading, NamesWhereTheHeroFileDiffersFromTheGameFile) {
  TempFolder folder;
  test_hero::Hero made = test_hero::Equipped(ItemFormat::Itm);
  // The game file is built before the two edits and the hero file after them, so the order of
  // these lines is what makes the files differ.
  const std::string game = test_hero::GameFile(made);
  RecordView(*made.body[0], ItemFormat::Itm).SetWord(FieldId::Durability, 3);
  made.inventory.pop_back();
  const std::string hero = test_hero::HeroFile(made);
  const Hero read = ReadHero(OpenHeroSave(folder.WriteText("single_0.sv", test_hero::Save(made, hero, game)), ""));
  EXPECT_EQ(read.items[0].difference, "the hero file keeps Durability 3 (the game file 20)");
  // Items are listed from the game file, so the one popped before the hero file was built is still
  // there: two worn and two inventory items come before it, which makes it number 4.
  EXPECT_EQ(read.items[4].difference, "the hero file holds no item here, so a new game starts without it");
  EXPECT_EQ(read.differences,
            std::vector<std::string>{"the hero file counts 2 items in the inventory, the game file 3"});
}

}  // namespace
