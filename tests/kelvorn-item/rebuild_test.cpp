/*
 * Runs the command-line tool on small item files and compares exit status, standard output and
 * error text with what is expected. One item is drawn from a fixed request before each test;
 * copies with a few fields altered go into the test folder, and a rebuild has to bring the drawn
 * values back or say why it cannot. The later tests need no item file: they read the tool's lists
 * of bases, affixes, uniques, spells, oils and fields as plain text, TSV and JSON. Their expected
 * rows are literal game data, so a change to those tables shows up here.
 */
#include <nlohmann/json.hpp>

#include <algorithm>

#include "game/item_maker.h"
#include "game/item_rebuild.h"
#include "item_tool_fixture.h"
#include "support/shaped_catalogue.h"

using namespace kelvorn;

namespace {

// Each test starts from the same drawn item, `jagged`, and leaves it alone: a test alters copies
// through Changed and then hands the file names to the tool.
class Rebuild : public ItemTool {
 protected:
  void SetUp() override {
    folder.WriteText("Data.txt", CatalogueText(ShapedCatalogue(55, 89, 16, 110)));
    // The expected texts depend on this exact request: base 114 at level 6 with seed 9 gives the
    // Jagged Sword with prefix 02, PctDamage 35 and price 810. Another base, level or seed would
    // make those literals wrong.
    DrawRequest request;
    request.base = 114;
    request.level = 6;
    request.seed = 9;
    jagged = DrawItem(request).bytes;
    WriteRecord("jagged.itm", jagged);
  }

  // `jagged.itm` with a change, as a file of its own.
  std::string Changed(const std::string& name, const std::function<void(RecordView&)>& change) const {
    // A copy, since the view writes into the bytes it is given and `jagged` has to stay as drawn
    // for the next change.
    ItemRecord bytes = jagged;
    RecordView record(bytes, ItemFormat::Itm);
    change(record);
    return WriteRecord(name, bytes);
  }

  // The item as drawn, which a rebuild of a copy with only its price changed must match byte for
  // byte.
  ItemRecord jagged;
};

// Each kind of field a rebuild changes is named with its value now and after; the fields the game
// keeps are not.
TEST_F(Rebuild, CheckGameNamesEveryFieldARebuildChanges) {
  // One altered field per file, so each file accounts for exactly one line of the report below.
  Changed("price.itm", [](RecordView& r) { r.SetWord(FieldId::Price, 5000); });
  Changed("prefix.itm", [](RecordView& r) { r.SetByte(FieldId::Prefix, 0x1F); });
  Changed("roll.itm", [](RecordView& r) { r.SetWord(FieldId::PctDamage, 60); });
  Changed("name.itm", [](RecordView& r) { r.SetNameField(FieldId::IdentifiedName, StoreName("Jagged Blade")); });
  // These three differ from the drawn item too, yet the check prints nothing for this file and
  // exits 0.
  Changed("kept.itm", [](RecordView& r) {
    r.SetWord(FieldId::Durability, 2);
    r.SetWord(FieldId::Identified, 1);
    r.SetWord(FieldId::UseAllowed, 0);
  });
  // The brackets hold the stored bytes, lowest first: 5000 is 0x1388 and prints as 88130000, and
  // 810 is 0x032A and prints as 2a030000. A name shows its whole field, here 12 letters and 52
  // zero bytes, 64 in all.
  Expect({
      {{"check", "--game", "jagged.itm", "kept.itm"}, 0, "", ""},
      {{"check", "--game", "price.itm", "prefix.itm", "roll.itm", "name.itm"},
       1,
       "price.itm: Price: 5000 -> 810 (88130000 -> 2a030000)\n"
       "prefix.itm: Prefix: 1F -> 02 (1f -> 02)\n"
       "roll.itm: PctDamage: 60 -> 35 (3c000000 -> 23000000)\n"
       "name.itm: IdentifiedName: Jagged Blade -> Jagged Sword (" +
           HexOf(std::string("Jagged Blade") + std::string(52, '\0')) + " -> " +
           HexOf(std::string("Jagged Sword") + std::string(52, '\0')) + ")\n",
       ""},
  });
}

// A value past the bytes the game's packed item keeps for it is named with the reason.
TEST_F(Rebuild, CheckGameSaysWhatThePackedItemCuts) {
  // 275 is 0x113; one byte keeps only 0x13, which is 19.
  Changed("worn.itm", [](RecordView& r) {
    r.SetWord(FieldId::Durability, 275);
    r.SetWord(FieldId::MaxDurability, 275);
  });
  // Packed as Identified + 2 x Quality this is 2 + 2 x 0 = 2, the same byte as Identified 0 with
  // Quality 1. Unpacking gives that second pair, so both fields are reported although the sum is
  // unchanged.
  Changed("identified.itm", [](RecordView& r) {
    r.SetWord(FieldId::Identified, 2);
    r.SetByte(FieldId::Quality, 0);
  });
  Expect({
      {{"check", "--game", "worn.itm", "identified.itm"},
       1,
       "worn.itm: Durability: 275 -> 19 (13010000 -> 13000000) (the game keeps one byte)\n"
       "worn.itm: MaxDurability: 275 -> 19 (13010000 -> 13000000) (the game keeps one byte)\n"
       "identified.itm: Identified:  -> 0 (02000000 -> 00000000) (the game keeps Identified + 2 x Quality in one "
       "byte)\n"
       "identified.itm: Quality: Normal -> Magic (00 -> 01) (the game keeps Identified + 2 x Quality in one byte)\n",
       ""},
  });
}

TEST_F(Rebuild, CheckGameSaysWhatItCannotRebuildAndFailsOnTrouble) {
  Changed("store.itm", [](RecordView& r) { r.SetWord(FieldId::CheckCode, 0x406); });
  Changed("price.itm", [](RecordView& r) { r.SetWord(FieldId::Price, 5000); });
  // An item that can't be rebuilt is a remark on standard output and leaves the status at 0. A
  // missing file doesn't stop the run: price.itm after it is still compared, and the trouble
  // status 2 wins over the 1 its difference would give.
  Expect({
      {{"check", "--game", "store.itm"},
       0,
       "store.itm: not rebuilt here: CheckCode 0406 marks an item of a store, which the game rebuilds by that store's "
       "rules, not known here\n",
       ""},
      {{"check", "--game", "missing.itm", "price.itm"},
       2,
       "price.itm: Price: 5000 -> 810 (88130000 -> 2a030000)\n",
       "kelvorn-item: missing.itm: File not found\n"},
      {{"check", "--single-player", "price.itm"},
       2,
       "",
       "kelvorn-item: --single-player requires --game\nRun with --help for more information.\n"},
  });
}

TEST_F(Rebuild, PrintsTheRebuiltItemAsShowDoesAndWritesIt) {
  Changed("price.itm", [](RecordView& r) { r.SetWord(FieldId::Price, 5000); });
  const ProgramRun rebuilt = Run({"rebuild", "price.itm"});
  const ProgramRun shown = Run({"show", "jagged.itm"});
  EXPECT_EQ(rebuilt.status, 0) << rebuilt.err;
  const std::string header = "price.itm: ITM item\n";
  EXPECT_EQ(rebuilt.out.substr(0, header.size()), header);
  // The first line names the file and so differs between the two runs; everything after it must be
  // the same, which shows that the wrong price is gone and nothing else has moved.
  EXPECT_EQ(rebuilt.out.substr(header.size()), shown.out.substr(shown.out.find('\n') + 1));

  const ProgramRun json = Run({"rebuild", "--json", "price.itm"});
  EXPECT_EQ(json.status, 0) << json.err;
  EXPECT_EQ(nlohmann::json::parse(json.out).at(0).at("fields").at("Price").at("text"), "810");

  Expect({{{"rebuild", "price.itm", "-o", "out.itm"}, 0, "", ""}});
  // With -o the item goes to the file and nothing is printed; the file must equal the drawn item
  // in every byte.
  EXPECT_EQ(FileBytes("out.itm"), std::string(jagged.begin(), jagged.end()));

  // Unlike check, which only remarks on an item it can't rebuild, rebuild has no result to give
  // here and exits 1.
  Changed("ear.itm", [](RecordView& r) { r.SetWord(FieldId::TransferCode, 23); });
  Expect({{{"rebuild", "ear.itm"},
           1,
           "",
           "kelvorn-item: ear.itm: not rebuilt here: the game rebuilds an ear from its hero's name, by rules not known "
           "here\n"}});
}

TEST_F(Rebuild, ListsTheChoicesOfAGame) {
  // The game's name is taken in either case: "Diablo" here, "diablo" below.
  const ProgramRun bases = Run({"bases", "--game", "Diablo"});
  EXPECT_EQ(bases.status, 0) << bases.err;
  EXPECT_NE(bases.out.find("#114  Short Sword                  dropped from level 1\n"), std::string::npos);
  EXPECT_EQ(bases.out.find("#35 "), std::string::npos);  // an empty place

  const ProgramRun affixes = Run({"affixes", "--game", "diablo", "--for", "Quilted Armor"});
  EXPECT_EQ(affixes.status, 0) << affixes.err;
  EXPECT_NE(affixes.out.find("suffix #57  of the whale       81..100                level 60  Hit Points : +81 .. "
                             "Hit Points : +100\n"),
            std::string::npos)
      << affixes.out;
  // --for leaves out what the named base can't carry, so this suffix must not be listed for
  // armour.
  EXPECT_EQ(affixes.out.find("of haste"), std::string::npos);
  // A base the game puts nothing on says so, rather than listing nothing as if all went well.
  Expect({{{"affixes", "--game", "diablo", "--for", "ring of truth"},
           1,
           "",
           "kelvorn-item: The game puts no prefix or suffix on Ring of Truth\n"}});

  const ProgramRun json = Run({"affixes", "--game", "hellfire", "--json"});
  const nlohmann::json list = nlohmann::json::parse(json.out);
  EXPECT_EQ(list.size(), 86u + 98u);
  EXPECT_EQ(list.at(0).at("name"), "Tin");
  EXPECT_EQ(list.at(0).at("roll").at("most"), 10);

  const ProgramRun uniques = Run({"uniques", "--game", "hellfire", "--json"});
  const nlohmann::json unique = nlohmann::json::parse(uniques.out).at(0);
  EXPECT_EQ(unique.at("name"), "The Butcher's Cleaver");
  // Index 6 is the Cleaver, as the TSV row for the same unique below spells out.
  EXPECT_EQ(unique.at("bases").at(0).at("index"), 6);
  EXPECT_EQ(unique.at("powers").size(), 3u);

  // --tsv: a line of headings, then tab-separated columns, one line per entry.
  for (const auto& [command, start] : std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"bases", "--game", "diablo", "--tsv"}, "index\tname\tdropped\tminLevel\tvalue\n0\tGold\tyes\t1\t0\n"},
           {{"affixes", "--game", "diablo", "--tsv"},
            "kind\tindex\tname\trollLeast\trollMost\tminLevel\titemKinds\ttextLeast\ttextMost\n"
            "prefix\t0\tTin\t6\t10\t3\tweapons, bows, rings and amulets\tchance to hit : -6%\tchance to hit : -10%\n"},
           {{"uniques", "--game", "diablo", "--tsv"},
            "index\tname\tminLevel\tvalue\tbases\n0\tThe Butcher's Cleaver\t1\t3650\t#6 Cleaver\n"},
           {{"fields", "--tsv"}, "name\thifOffset\titmOffset\tsize\nUnknown0\t0\t0\t4\n"},
           {{"spells", "--game", "diablo", "--tsv"},
            "index\tname\tstaffLevel\tchargesLeast\tchargesMost\tbookLevel\n1\tFirebolt\t1\t40\t80\t1\n"},
           {{"oils", "--tsv"}, "index\tname\tminLevel\tvalue\n0\tOil of Accuracy\t1\t500\n"},
       }) {
    const ProgramRun run = Run(command);
    EXPECT_EQ(run.status, 0) << run.err;
    // Only the headings and the first entry are compared. Output shorter than that yields a
    // shorter string and fails.
    EXPECT_EQ(run.out.substr(0, start.size()), start) << command.front();
  }
  // The two tabs in a row are an empty itmOffset: an ITM item has no such field. In a HIF it takes
  // the 4 bytes from 396, up to the end of the 400.
  EXPECT_NE(Run({"fields", "--tsv"}).out.find("\nHifOnly396\t396\t\t4\n"), std::string::npos);

  const ProgramRun names = Run({"bases", "--game", "diablo", "--names"});
  // Bare names, one a line and without headings. If "Club" were absent, the whole output would be
  // compared and fail.
  EXPECT_EQ(names.out.substr(0, names.out.find("Club")), "Gold\nShort Sword\nBuckler\n");
  Expect({{{"bases", "--game", "doom"},
           2,
           "",
           "kelvorn-item: --game: doom not in {diablo,hellfire}\nRun with --help for more information.\n"}});
}

// Every member a script reads holds words; the game's constant name stands beside it.
TEST_F(Rebuild, ListsInJsonNameWhatTheyHoldInWords) {
  struct Case {
    std::vector<std::string> command;
    std::string row;  // the name of the listed entry
    // `words` and `constant` are JSON pointers within the entry: "/powers/2/power" is the `power`
    // member of its third power. The other two are the texts expected there.
    std::string words, wordsText, constant, constantText;
  };
  for (const Case& each : std::vector<Case>{
           {{"bases", "--game", "diablo"}, "Cleaver", "/itemType", "Axe", "/itemTypeConstant", "ITYPE_AXE"},
           {{"bases", "--game", "diablo"},
            "Cleaver",
            "/uniques/0",
            "The Butcher's Cleaver",
            "/uniqueBaseTypeConstant",
            "UITYPE_CLEAVER"},
           {{"affixes", "--game", "hellfire"},
            "Tin",
            "/power",
            "chance to hit : +N%",
            "/powerConstant",
            "IPL_TOHIT_CURSE"},
           // The capped line of a resistance is not the one that says what the power does.
           {{"affixes", "--game", "diablo"}, "Red", "/power", "Resist Fire : +N%", "/powerConstant", "IPL_FIRERES"},
           {{"uniques", "--game", "diablo"},
            "The Butcher's Cleaver",
            "/powers/0/power",
            "+N to strength",
            "/powers/0/powerConstant",
            "IPL_STR"},
           {{"uniques", "--game", "hellfire"},
            "The Undead Crown",
            "/powers/2/power",
            "(blank)",
            "/powers/2/powerConstant",
            "IPL_INVCURS"},
           {{"spells", "--game", "diablo"}, "Firebolt", "/name", "Firebolt", "/constant", "SPL_FIREBOLT"},
           {{"oils"}, "Oil of Accuracy", "/name", "Oil of Accuracy", "/constant", "IMISC_OILACC"},
       }) {
    std::vector<std::string> command = each.command;
    command.push_back("--json");
    const ProgramRun run = Run(command);
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json list = nlohmann::json::parse(run.out);
    const auto row = std::find_if(list.begin(), list.end(),
                                  [&](const nlohmann::json& entry) { return entry.at("name") == each.row; });
    // An ASSERT, since `row` is dereferenced next and must not be the end; a missing entry ends
    // the test, and the cases after it don't run.
    ASSERT_NE(row, list.end()) << each.command.front() << " " << each.row;
    EXPECT_EQ(row->at(nlohmann::json::json_pointer(each.words)), each.wordsText) << each.command.front();
    EXPECT_EQ(row->at(nlohmann::json::json_pointer(each.constant)), each.constantText) << each.command.front();
  }
}

}  // namespace
