/*
 * Runs the new command and checks the item files it writes, its notes and its refusals. What a run
 * should write is worked out apart from the command line: a test fills in ItemChoices or a
 * DrawRequest by number, has MakeItem or DrawItem build the record, and compares those bytes with
 * the file made from typed names. The show and check commands then read the files back. Because
 * new will not replace a file unless forced, the loops remove their output before the next case
 * reuses its name.
 */
#include <nlohmann/json.hpp>

#include "game/item_maker.h"
#include "game/item_rebuild.h"
#include "item_tool_fixture.h"
#include "support/shaped_catalogue.h"

using namespace kelvorn;

namespace {

// Commands here may leave files behind, and several tests compare the folder's whole list of
// names, so the starting content of the folder is part of what they rely on.
class New : public ItemTool {
 protected:
  // The catalogue lies in the working folder of the runs and is the one file there at the start. A
  // refused run must therefore leave exactly Data.txt in the folder.
  void SetUp() override { folder.WriteText("Data.txt", CatalogueText(ShapedCatalogue(55, 89, 16, 110))); }

  // The fields of one item as `show --json` prints them.
  nlohmann::json Shown(const std::string& file) const {
    // The JSON document is an array with one element per file, hence at(0). at throws when an
    // element or key is missing, which fails the test at once instead of comparing against null.
    const ProgramRun run = Run({"show", "--json", file});
    EXPECT_EQ(run.status, 0) << run.err;
    return nlohmann::json::parse(run.out).at(0).at("fields");
  }
};

// Pairs a command line with the choices it should amount to. The file name must be the second
// option, since the loop takes it from there.
struct NewCase {
  std::vector<std::string> options;
  ItemChoices choices;
  const char* identifiedName;
  std::int32_t price;
  std::string err = "";  // a base of a name that others share says which one it took
};

// The seed is fixed at 5 to match the --seed 5 in the command lines; with another seed on either
// side the records could not be expected to agree byte for byte.
ItemChoices Choices(ItemFormat game, std::int32_t base, ItemQuality quality = ItemQuality::Normal) {
  ItemChoices choices;
  choices.game = game;
  choices.base = base;
  choices.quality = quality;
  choices.seed = 5;
  return choices;
}

// With no roll of its own an affix follows the roll set for the whole item, as the suffix does in
// the --roll min case below.
AffixChoice Affix(AffixKind kind, std::int32_t index, std::optional<Roll> roll = std::nullopt) {
  return {kind, index, roll, std::nullopt};
}

// The file holds what the core makes of the same choices, and show reads back its names and price.
TEST_F(New, WritesWhatTheMakerMakesAndShowReadsItBack) {
  // Bases and affixes are given by number here and by name on the command line, so the comparison
  // also proves that the names were resolved to the right entries.
  ItemChoices kings = Choices(ItemFormat::Itm, 114, ItemQuality::Magic);
  kings.affixes = {Affix(AffixKind::Prefix, 34), Affix(AffixKind::Suffix, 90)};
  // Starts as a copy of kings and then lowers the rolls, except for the prefix, which keeps its
  // own 160. This mirrors --roll min together with --prefix-roll 160 and shows that the particular
  // roll wins over the general one.
  ItemChoices least = kings;
  least.rolls = Roll::Least();
  least.affixes[0].roll = Roll::Of(160);
  least.identified = false;
  ItemChoices staff = Choices(ItemFormat::Hif, 152, ItemQuality::Magic);
  staff.affixes = {Affix(AffixKind::Prefix, 79)};
  staff.spell = 1;
  staff.charges = Roll::Of(50);
  ItemChoices mangler = Choices(ItemFormat::Hif, 132, ItemQuality::Unique);
  mangler.unique = 36;
  ItemChoices gold = Choices(ItemFormat::Itm, 0);
  gold.gold = 2000;
  ItemChoices worn = Choices(ItemFormat::Itm, 71);
  worn.worn = 6;
  worn.armor = Roll::Of(2);
  worn.level = 9;
  worn.uniqueMonster = true;

  // The first two cases share one set of choices: case, extra spaces, the curly apostrophe and a
  // left-out "of" must not change the item. Only the bare name draws a note, because two bases are
  // called Short Sword; adding #114 settles it.
  const NewCase cases[] = {
      // Names as they are typed: spaces, and a typographic apostrophe.
      {{"new", "a.itm", "--base", " short  sword", "--prefix", "king\u2019s", "--suffix", "OF HASTE", "--seed", "5"},
       kings,
       "King's Sword of haste",
       57480,
       "kelvorn-item: note: ' short  sword' is #114 Short Sword; also of that name: #1 Short Sword (never dropped)\n"},
      {{"new", "a.itm", "--base", "Short Sword #114", "--prefix", "King's", "--suffix", "haste", "--seed", "5"},
       kings,
       "King's Sword of haste",
       57480},
      {{"new", "a.itm", "--base", "#114", "--prefix", "King's", "--prefix-roll", "160", "--suffix", "haste", "--roll",
        "min", "--unidentified", "--seed", "5"},
       least,
       "King's Sword of haste",
       50613},
      {{"new", "a.hif", "--base", "long staff", "--spell", "firebolt", "--charges", "50", "--prefix", "Plentiful",
        "--seed", "5"},
       staff,
       "Plentiful Staff of Firebolt",
       2 * 600 + 2000},
      {{"new", "a.hif", "--base", "Large Axe", "--unique", "the mangler", "--seed", "5"}, mangler, "The Mangler", 2850},
      {{"new", "a.itm", "--base", "gold", "--gold", "2000", "--seed", "5"}, gold, "Gold", 0},
      {{"new", "a.itm", "--base", "#71", "--worn", "6", "--armor", "2", "--level", "9", "--unique-monster", "--seed",
        "5"},
       worn,
       "Buckler",
       30},
  };
  for (const NewCase& c : cases) {
    std::string command;
    for (const std::string& option : c.options) command += " " + option;
    // Shown makes checks of its own that do not know the case, so the trace adds the command line
    // to any failure inside the loop.
    SCOPED_TRACE(command);
    const std::string& file = c.options[1];
    const ProgramRun run = Run(c.options);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
    // MakeItem runs in the test's process while the file came from the program, so equal bytes
    // mean that the options were turned into exactly these choices.
    const ItemRecord made = MakeItem(c.choices).bytes;
    EXPECT_EQ(FileBytes(file), std::string(made.begin(), made.end()));
    const nlohmann::json fields = Shown(file);
    EXPECT_EQ(fields["IdentifiedName"]["text"], c.identifiedName);
    EXPECT_EQ(fields["Price"]["text"], std::to_string(c.price));
    // a.itm and a.hif come up in several cases, and new refuses a name that is already taken
    // unless it gets --force.
    std::remove(folder.File(file).c_str());
  }
}

TEST_F(New, RefusesWhatTheGameWouldNeverMakeUnlessForced) {
  struct Case {
    std::vector<std::string> choices;
    std::string reason;
  };
  // Each reason must appear word for word both in the refusal and in the message of the forced
  // run. In the second case Brass allows levels 1 to 3 and the zodiac suffix starts at 30, so the
  // two ranges do not meet and no level could be chosen.
  const Case cases[] = {
      {{"--base", "Quilted Armor", "--suffix", "haste"},
       "'of haste' is not found on armour; it is found on weapons, staffs"},
      {{"--base", "#151", "--prefix", "Brass", "--suffix", "the zodiac"},
       "No level makes all of these: 'Brass' needs a level of 1 to 3, 'of the zodiac' of at least 30"},
      {{"--base", "Short Sword #114", "--prefix", "Tin", "--level", "60"}, "'Tin' needs a level of 3 to 7, not 60"},
      {{"--base", "Short Sword #114", "--prefix", "King's", "--level", "1"},
       "'King's' needs a level of at least 28, not 1"},
      {{"--base", "Long Sword", "--unique", "Ice Shank", "--level", "1"},
       "'Ice Shank' needs a level of at least 3, not 1"},
      {{"--base", "Long Staff", "--spell", "Firebolt", "--suffix", "haste"},
       "The game gives a staff with a spell no suffix"},
      {{"--base", "Short Sword #114", "--prefix", "Tin", "--only-good"},
       "'Tin' is not one of the useful affixes that a drop of good affixes only takes"},
  };
  for (const Case& c : cases) {
    // The command is built once without --force and extended by it later, so both runs ask for the
    // very same item.
    std::vector<std::string> command{"new", "a.itm"};
    command.insert(command.end(), c.choices.begin(), c.choices.end());
    Expect({{command, 1, "", "kelvorn-item: a.itm: The game would never make this item: " + c.reason + "\n"}});
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"Data.txt"});
    command.push_back("--force");
    Expect({{command, 0, "", "kelvorn-item: a.itm: made anyway: " + c.reason + "\n"}});
    // Without this the next case would stop at the existing file before its own reason was
    // reached, and the check of the folder's names would fail too.
    std::remove(folder.File("a.itm").c_str());
  }
  Expect({{{"new", "a.itm", "--base", "Quilted Armor", "--suffix", "haste", "--force"},
           0,
           "",
           "kelvorn-item: a.itm: made anyway: 'of haste' is not found on armour; it is found on weapons, staffs\n"}});
  // The loop only compares messages, so this looks into the file: the suffix that was refused for
  // armour is really stored, as the single byte 3A.
  EXPECT_EQ(FieldBytes("a.itm", FieldId::Suffix, ItemFormat::Itm), "\x3A");
}

TEST_F(New, ReplacesAFileOnlyWhenForced) {
  // A record filled with 77 differs from any Cap that new makes, so the comparisons below can tell
  // an untouched file from a replaced one.
  WriteItem("a.hif", ItemFormat::Hif, {}, 0x77);
  const std::string before = FileBytes("a.hif");
  Expect({{{"new", "a.hif", "--base", "Cap"},
           1,
           "",
           "kelvorn-item: a.hif: The file is there already; --force replaces it\n"}});
  EXPECT_EQ(FileBytes("a.hif"), before);
  Expect({{{"new", "a.hif", "--base", "Cap", "--force"}, 0, "", ""}});
  EXPECT_NE(FileBytes("a.hif"), before);
  // A dry run writes nothing, and prints the item as show does.
  const ProgramRun dry = Run({"new", "b.hif", "--base", "Cap", "--dry-run", "--seed", "1"});
  EXPECT_EQ(dry.status, 0) << dry.err;
  EXPECT_EQ(dry.out.substr(0, dry.out.find('\n')), "b.hif: HIF item");
  // 436170 is the hexadecimal of the letters C, a and p, so the row shows the name as stored
  // bytes.
  EXPECT_NE(dry.out.find("IdentifiedName     153 64  436170"), std::string::npos) << dry.out;
  // Data.txt and a.hif are the two names; a b.hif would make three.
  EXPECT_EQ(folder.Names().size(), 2u);
}

TEST_F(New, NamesThatFitNoneOrSeveralListTheCandidates) {
  // A name that fits none or several ends with 2, as does a malformed number, while a file name of
  // the wrong kind or a book without its spell ends with 1. "whale" fails although "haste" is
  // accepted elsewhere: a leading "of" may be left out, but not the "the" of "of the whale".
  Expect({
      {{"new", "a.itm", "--base", "ring"},
       2,
       "",
       "kelvorn-item: 'ring' names 3 base items of Diablo: #151 Ring, #152 Ring, #153 Ring; give one by its number, as "
       "'#151'\n"},
      {{"new", "a.itm", "--base", "#114", "--suffix", "whale"},
       2,
       "",
       "kelvorn-item: 'whale' names no suffix of Diablo; these hold it: #57 of the whale (armour)\n"},
      {{"new", "a.itm", "--base", "#51", "--prefix", "crimson"},
       2,
       "",
       "kelvorn-item: 'crimson' names 2 prefixes of Diablo: #48 Crimson (weapons, staffs, bows, armour, shields, rings "
       "and "
       "amulets), #49 Crimson (weapons, staffs, bows, armour, shields, rings and amulets); give one by its number, as "
       "'#48'\n"},
      {{"new", "a.itm", "--base", "Zweihander"}, 2, "", "kelvorn-item: 'Zweihander' names no base item of Diablo\n"},
      {{"new", "a.txt", "--base", "Cap"}, 1, "", "kelvorn-item: a.txt: Not ITM or HIF file !\n"},
      {{"new", "a.itm", "--base", "#114", "--roll", "most"},
       2,
       "",
       "kelvorn-item: 'most' is not a valid integer value\n"},
      {{"new", "a.itm", "--base", "#109"}, 1, "", "kelvorn-item: a.itm: 'Book of ' needs its spell\n"},
  });
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"Data.txt"});
}

// An item drawn as the game draws it comes back from the game's rebuild unchanged.
TEST_F(New, DrawnItemsPassTheGamesCheck) {
  // The cases run in order, and check needs the four drawn files before it. For plate.itm further
  // down, 285 is 11D in hexadecimal; one byte keeps 1D, which is 29, and the low byte comes first
  // in the file, hence 1d010000 turning into 1d000000.
  Expect({
      {{"new", "a.itm", "--base", "#114", "--draw", "--level", "6", "--seed", "9"}, 0, "", ""},
      {{"new", "b.hif", "--base", "Long Staff", "--draw", "--level", "30", "--seed", "4"}, 0, "", ""},
      {{"new", "c.hif", "--base", "Gold", "--draw", "--level", "3", "--gold", "99"}, 0, "", ""},
      {{"new", "e.itm", "--base", "#114", "--draw", "--level", "6", "--seed", "9", "--identified"}, 0, "", ""},
      {{"check", "--game", "a.itm", "b.hif", "c.hif", "e.itm"}, 0, "", ""},
      {{"new", "d.itm", "--base", "#114", "--draw"},
       2,
       "",
       "kelvorn-item: --draw requires --level\nRun with --help for more information.\n"},
      // The game makes an ear of its hero's name, which no seed gives again.
      {{"new", "ear.itm", "--base", "#23", "--draw", "--level", "6"},
       1,
       "",
       "kelvorn-item: ear.itm: the game rebuilds an ear from its hero's name, by rules not known here\n"},
  });
  // The game draws armour more durable than its packed item keeps: the drop comes back cut, as the
  // game's own does, and new says so.
  Expect({
      {{"new", "plate.itm", "--base", "Gothic Plate", "--draw", "--level", "20", "--seed", "227"},
       0,
       "",
       "kelvorn-item: plate.itm: note: MaxDurability 285 comes back as 29 from the game's rebuild (the game keeps one "
       "byte)\n"},
      {{"check", "--game", "plate.itm"},
       1,
       "plate.itm: MaxDurability: 285 -> 29 (1d010000 -> 1d000000) (the game keeps one byte)\n",
       ""},
  });
  // As the game drops it, unidentified, unless told.
  for (const bool identified : {false, true}) {
    // The same base, level and seed as the commands for a.itm and e.itm, with identified as the
    // one difference, so each file is matched with its own draw.
    DrawRequest request;
    request.base = 114;
    request.level = 6;
    request.seed = 9;
    request.identified = identified;
    const ItemRecord drawn = DrawItem(request).bytes;
    EXPECT_EQ(FileBytes(identified ? "e.itm" : "a.itm"), std::string(drawn.begin(), drawn.end()));
  }
  EXPECT_EQ(FieldBytes("a.itm", FieldId::Identified, ItemFormat::Itm), std::string(4, '\0'));
}

}  // namespace
