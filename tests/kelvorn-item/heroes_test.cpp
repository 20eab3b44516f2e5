// heroes, hero, take and put on saves made by the tests' own encoder.

#include <nlohmann/json.hpp>

#include <filesystem>

#include "item_tool_fixture.h"
#include "support/test_hero.h"

namespace kelvorn {
namespace {

// Each test gets a fresh folder with two single-player saves in it, one per game, so a test may
// change a save without touching another test's.
class HeroCommands : public ItemTool {
 protected:
  // Both heroes start from the same equipment, and the second gets its own name and class so that
  // a listing which mixed the two up would show it. Class 4 is the one that heroes prints as Bard.
  void SetUp() override {
    folder.WriteText("single_0.sv", test_hero::Save(test_hero::Equipped(ItemFormat::Itm)));
    test_hero::Hero hellfire = test_hero::Equipped(ItemFormat::Hif);
    hellfire.name = "Mira";
    hellfire.heroClass = 4;
    folder.WriteText("single_1.hsv", test_hero::Save(hellfire));
  }
  std::string Save(const std::string& name) const { return FileBytes(name); }
};

TEST_F(HeroCommands, ListsTheSavesAndAHerosItems) {
  Expect({
      {{"heroes", "."},
       0,
       "./single_0.sv\tDiablo single player\tAldric\tWarrior\t12\n"
       "./single_1.hsv\tHellfire single player\tMira\tBard\t12\n",
       ""},
      {{"hero", "single_0.sv"},
       0,
       "Aldric, Warrior, level 12, 1200 gold (Diablo single player, single_0.sv)\n"
       "head\t-\tCap\twhole, from the game file\n"
       "left-hand\t-\tShort Sword\twhole, from the game file\n"
       "inv1\tcolumns 1-2, rows 1-2\tBuckler\twhole, from the game file\n"
       "inv2\tcolumn 6, row 4\t1200 gold pieces\twhole, from the game file\n"
       "inv3\tcolumn 10, rows 2-4\tShort Sword\twhole, from the game file\n"
       "belt1\t-\tPotion of Healing\twhole, from the game file\n"
       "belt4\t-\tPotion of Healing\twhole, from the game file\n",
       ""},
  });
  // Only some fields of the JSON are compared, so this goes through Run and a parser instead of
  // Expect, which compares the whole output.
  const ProgramRun json = Run({"hero", "single_1.hsv", "--json"});
  ASSERT_EQ(json.status, 0) << json.err;
  const nlohmann::json document = nlohmann::json::parse(json.out);
  EXPECT_EQ(document["name"], "Mira");
  // The array keeps the order of the text listing: head, left-hand, then inv1 at index 2.
  EXPECT_EQ(document["items"][2]["slot"], "inv1");
  // Cells are [column, row] pairs counted from 1 and listed row by row, so columns 1-2 and rows
  // 1-2 give four pairs.
  EXPECT_EQ(document["items"][2]["cells"], nlohmann::json::parse("[[1,1],[2,1],[1,2],[2,2]]"));
  EXPECT_EQ(document["items"][2]["source"], "game");
}

TEST_F(HeroCommands, TakesAnItemAsTheGamesBytesAfterAHeaderOfZeros) {
  Expect({
      {{"take", "single_0.sv", "left-hand", "-o", "sword.itm"}, 0, "", ""},
      {{"take", "single_0.sv", "left-hand", "-o", "sword.hif"},
       2,
       "",
       "kelvorn-item: Cannot write an ITM item as sword.hif, a HIF file; kelvorn-item convert changes an item's "
       "format\n"},
      {{"take", "single_0.sv", "belt2", "-o", "potion.itm"},
       1,
       "",
       "kelvorn-item: single_0.sv: its hero has no item at belt2\n"},
  });
  // body[4] is the item that take calls left-hand. The file must be 32 zero bytes followed by the
  // record from byte 32 on, so a header carried over from the record would fail here.
  const ItemRecord sword = *test_hero::Equipped(ItemFormat::Itm).body[4];
  EXPECT_EQ(FileBytes("sword.itm"), std::string(32, '\0') + std::string(sword.begin() + 32, sword.end()));
  // A slot word that take does not accept ends with 2, while belt2 above, a slot with nothing in
  // it, ended with 1.
  EXPECT_EQ(Run({"take", "single_0.sv", "neck", "-o", "x.itm"}).status, 2);
}

TEST_F(HeroCommands, PutsAnItemInAndKeepsTheOldSave) {
  const ItemRecord potion = test_hero::PlainItem(ItemFormat::Itm, 77, 55);
  WriteRecord("potion.itm", potion);
  // Taken before any put, so it serves twice: the dry run and both refusals must leave these bytes
  // alone, and the kept copy must equal them after the real put.
  const std::string before = Save("single_0.sv");
  Expect({
      {{"put", "single_0.sv", "inventory", "potion.itm", "--dry-run"},
       0,
       "single_0.sv: would put Potion of Healing into inv4 (column 1, row 3)\n",
       ""},
      {{"put", "single_0.sv", "chest", "potion.itm"},
       1,
       "",
       "kelvorn-item: single_0.sv: takes no item into a body slot: put it in the inventory and equip it in the "
       "game, which works out the hero's stats only when an item moves\n"},
      {{"put", "single_1.hsv", "inventory", "potion.itm"},
       1,
       "",
       "kelvorn-item: single_1.hsv: is a hero of Hellfire, and the item is one of Diablo: the games number their "
       "base items differently, so only an item of the hero's game goes in\n"},
  });
  EXPECT_EQ(Save("single_0.sv"), before);
  // The name of the kept copy ends in a part the test cannot foretell, so only the start of the
  // message is compared. The ASSERT comes first because substr throws when the output is shorter
  // than the position asked for.
  const ProgramRun put = Run({"put", "single_0.sv", "belt2", "potion.itm"});
  ASSERT_EQ(put.status, 0) << put.err;
  const std::string prefix =
      "single_0.sv: put Potion of Healing into belt2; the old save is kept as single_0.sv.kelvorn-";
  EXPECT_EQ(put.out.substr(0, prefix.size()), prefix);
  // The copy's name begins inside the prefix, so the start steps back by the length of its known
  // part. The line's final newline is cut off below before the name is used as a file.
  const std::string copy = put.out.substr(prefix.size() - std::string("single_0.sv.kelvorn-").size());
  EXPECT_EQ(Save(copy.substr(0, copy.size() - 1)), before);
  EXPECT_NE(Run({"hero", "single_0.sv"}).out.find("belt2\t-\tPotion of Healing\twhole, from the game file\n"),
            std::string::npos);
}

TEST_F(HeroCommands, FindsHellfiresMultiplayerHeroesInWinesWindowsFolder) {
  std::filesystem::create_directories(folder.File("wine/drive_c/windows"));
  test_hero::Hero hero = test_hero::Equipped(ItemFormat::Hif);
  hero.withGame = false;
  const std::string save = folder.File("wine/drive_c/windows/hrinfo_0.drv");
  // The last argument is the computer name the save is encoded with; a run that gives another one
  // cannot decode it.
  folder.WriteText("wine/drive_c/windows/hrinfo_0.drv",
                   test_hero::Save(hero, test_hero::HeroFile(hero), "", "KELVORNBOX"));
  // WINEPREFIX leads the program to the made-up Windows folder, so heroes finds the save although
  // no folder is named in its arguments.
  const std::vector<std::string> environment = {"WINEPREFIX=" + folder.File("wine"), "HOME=" + folder.File("home")};
  const ProgramRun found = Run({"heroes", "--computer-name", "KELVORNBOX"}, environment);
  EXPECT_EQ(found.status, 0) << found.err;
  EXPECT_EQ(found.out, save + "\tHellfire multiplayer\tAldric\tWarrior\t12\n");
  const ProgramRun wrong = Run({"hero", save, "--computer-name", "OTHERBOX"}, environment);
  EXPECT_EQ(wrong.status, 1);
  EXPECT_EQ(wrong.err, "kelvorn-item: " + save +
                           ": its file 'hero' does not decode with the password \"OTHERBOX\" (a multiplayer hero of "
                           "Hellfire, or an old one of Diablo, decodes only with the name of the Windows computer "
                           "that wrote it)\nkelvorn-item: note: the computer name tried is \"OTHERBOX\", as "
                           "--computer-name gives it\n");
  WriteRecord("potion.hif", test_hero::PlainItem(ItemFormat::Hif, 77, 55));
  // The right computer name is given so that the save decodes and the refusal comes from its being
  // a multiplayer save, not from the password.
  const ProgramRun put = Run({"put", save, "inventory", "potion.hif", "--computer-name", "KELVORNBOX"}, environment);
  EXPECT_EQ(put.status, 1);
  EXPECT_EQ(put.err, "kelvorn-item: " + save + ": is a multiplayer save: Kelvorn writes only single-player heroes\n");
}

}  // namespace
}  // namespace kelvorn
