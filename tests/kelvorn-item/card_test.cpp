/*
 * Runs the card command on item files and compares what it prints as text, as JSON and on a
 * terminal. The fixture writes the same seven files before each test, and tests with special needs
 * add their own. The expected texts are constants built from RebuildNote and shared by the text,
 * JSON and terminal tests. A value changed in SetUp therefore has to be changed in those constants
 * and in the JSON literal as well.
 */
#include <nlohmann/json.hpp>

#include "game/item_maker.h"
#include "items/encodings.h"
#include "item_tool_fixture.h"
#include "support/shaped_catalogue.h"
#include "support/terminal_run.h"

using namespace kelvorn;

namespace {

using F = FieldId;

// Fields that SetUp leaves out read as zero or empty in the notes, as in "EquipPlace: 00 -> 07".
// Which name heads the card follows Identified: the sword, with 1, shows its IdentifiedName, and
// the armor, with 0, its Name.
class Card : public ItemTool {
 protected:
  void SetUp() override {
    // An absent prefix or suffix is 0xFF, so Suffix has to be set here; left at 0 it would be a
    // code like any other. Prefix 2 with PctDamage 25 gives the line "+25% damage".
    WriteItem("sword.itm", ItemFormat::Itm, [](RecordView& record) {
      Set(record, {{F::Identified, 1},
                   {F::Quality, 1},
                   {F::ItemClass, 1},
                   {F::MinDamage, 2},
                   {F::MaxDamage, 6},
                   {F::Durability, 20},
                   {F::MaxDurability, 20},
                   {F::Prefix, 2},
                   {F::PctDamage, 25},
                   {F::Suffix, 0xFF},
                   {F::StrRequired, 18}});
      record.SetNameField(F::Name, StoreName("Short Sword"));
      record.SetNameField(F::IdentifiedName, StoreName("Jagged Short Sword"));
    });
    // Quality 2 with UniqueNumber 0 brings up the box titled "The Butcher's Cleaver". Number 0 is
    // thus a real entry, not a sign for none. Name stays empty, which the rebuild note shows as
    // "Name: \"\"".
    WriteItem("cleaver.hif", ItemFormat::Hif, [](RecordView& record) {
      Set(record, {{F::Identified, 1},
                   {F::Quality, 2},
                   {F::ItemClass, 1},
                   {F::MinDamage, 4},
                   {F::MaxDamage, 24},
                   {F::Durability, 10},
                   {F::MaxDurability, 10},
                   {F::Prefix, 0xFF},
                   {F::Suffix, 0xFF},
                   {F::UniqueNumber, 0},
                   {F::AddStr, 10}});
      record.SetNameField(F::IdentifiedName, StoreName("Cleaver"));
    });
    // Damage, charges, prefix and suffix fill the game's four lines; the requirement is lost.
    WriteItem("staff.itm", ItemFormat::Itm, [](RecordView& record) {
      // Prefix 0 is a real code here: with PctToHit 10 it gives the chance to hit line. Suffix 8
      // with ResFire 20 gives the resistance line. Without either of them the requirement would
      // move up into the fourth place and nothing would be lost.
      Set(record, {{F::Identified, 1},
                   {F::Quality, 1},
                   {F::ItemClass, 1},
                   {F::MinDamage, 2},
                   {F::MaxDamage, 4},
                   {F::Durability, 25},
                   {F::MaxDurability, 25},
                   {F::MagicStuff, 0x17},
                   {F::Charges, 38},
                   {F::MaxCharges, 40},
                   {F::Prefix, 0},
                   {F::PctToHit, 10},
                   {F::Suffix, 8},
                   {F::ResFire, 20},
                   {F::MagRequired, 20}});
      record.SetNameField(F::IdentifiedName, StoreName("Staff of Fire"));
    });
    // Prefix and Suffix stay 0, and the rebuild note lists both as "00 -> FF". The card still
    // prints no line for them, as the item is neither identified nor of a magic quality.
    WriteItem("armor.hif", ItemFormat::Hif, [](RecordView& record) {
      Set(record, {{F::ItemClass, 2}, {F::Armor, 10}, {F::Durability, 30}, {F::MaxDurability, 30}});
      record.SetNameField(F::Name, StoreName("Leather Armor"));
    });
    // A pile of 1500 as the game makes it, which a rebuild leaves as it is.
    WriteItem("gold.itm", ItemFormat::Itm, [](RecordView& record) {
      // These are the values the other items' notes change to: ItemType 11 is their 0B, and
      // EquipPlace 7 and ItemClass 4 match too. Graphic is the exception, 5 for this pile against
      // 04 for items without a value. UnidPrice supplies the number in "1500 gold pieces". If any
      // of them did not match the rebuild, the card would gain a note and the expected text would
      // fail.
      Set(record, {{F::ItemType, 11},
                   {F::UnidPrice, 1500},
                   {F::EquipPlace, 7},
                   {F::ItemClass, 4},
                   {F::Graphic, 5},
                   {F::Prefix, 0xFF},
                   {F::Suffix, 0xFF}});
      record.SetNameField(F::Name, StoreName("Gold"));
      record.SetNameField(F::IdentifiedName, StoreName("Gold"));
    });
    // An ItemType of -1 is $FFFFFFFF as a word. The card then has no name and no lines, just the
    // one note, and no rebuild note follows it.
    WriteItem("empty.hif", ItemFormat::Hif, [](RecordView& record) { record.SetWord(F::ItemType, -1); });
    // A name that would clear the screen, ring the bell and hold a C1 control, then an "É".
    WriteItem("evil.hif", ItemFormat::Hif,
              [](RecordView& record) { record.SetNameField(F::Name, StoreName("Evil\x1B[2J\x07\x9D\xC9")); });
  }

  // Takes byte and word fields in one list, which is why the values are 32-bit; 0xFF is passed as
  // 255 for a byte field such as Prefix. The pairs are stored in the order given.
  static void Set(RecordView& record, std::initializer_list<std::pair<FieldId, std::int32_t>> values) {
    for (const auto& [field, value] : values) record.SetValue(field, value);
  }

  // NO_COLOR is part of the environment whatever value is passed, so these runs cover a set
  // variable, with or without a value, and not an absent one.
  TerminalRun RunOnTerminal(const std::vector<std::string>& arguments, const std::string& noColour,
                            const std::string& terminal = "xterm-256color") const {
    return RunProgramOnTerminal(KELVORN_ITEM, arguments, folder.Path(), {"NO_COLOR=" + noColour, "TERM=" + terminal});
  }
};

// Items set up by hand are not as a game made them: a multiplayer game rebuilds each of these as
// gold (TransferCode 0), which the card's last note names field by field.
// The rebuild's note: a sentence, then one change a line under the note's words.
std::string RebuildNote(const std::vector<std::string>& changes) {
  // Builds the note as the text form prints it, closing newline included, so that it can be joined
  // straight onto "Notes:\n". The JSON test cuts the bullet, the six-space indent and that last
  // newline off again; a change to the layout here must be made in its noteText too.
  std::string note = "  \u2022 A multiplayer game, or a new single-player game, rebuilds this item from its seed:\n";
  for (const std::string& change : changes) note += "      " + change + "\n";
  return note;
}
// Codes are written as two hexadecimal digits and amounts in decimal, so Prefix goes to FF while
// MinDamage goes from 2 to 0. Suffix is FF already and is not listed. Identified, Quality and
// Durability are set in SetUp too but are not among the changes. These strings are initialised in
// the order they are defined, so they must stay above the card texts that use them.
const std::string swordRebuildNote = RebuildNote(
    {"ItemType: 00 -> 0B", "Name: \"Short Sword\" -> \"Gold\"", "IdentifiedName: \"Jagged Short Sword\" -> \"Gold\"",
     "EquipPlace: 00 -> 07", "ItemClass: 01 -> 04", "Graphic: 00 -> 04", "MinDamage: 2 -> 0", "MaxDamage: 6 -> 0",
     "PctDamage: 25 -> 0", "Prefix: 02 -> FF", "StrRequired: 18 -> 0"});
const std::string cleaverRebuildNote = RebuildNote(
    {"ItemType: 00 -> 0B", "Name: \"\" -> \"Gold\"", "IdentifiedName: \"Cleaver\" -> \"Gold\"", "EquipPlace: 00 -> 07",
     "ItemClass: 01 -> 04", "Graphic: 00 -> 04", "MinDamage: 4 -> 0", "MaxDamage: 24 -> 0", "AddStr: 10 -> 0"});
// The changes come in the card's own order, not in SetUp's: PctToHit and ResFire stand before
// Prefix and Suffix, although SetUp sets Prefix first. Charges are set on the staff but are not
// listed.
const std::string staffRebuildNote =
    RebuildNote({"ItemType: 00 -> 0B", "Name: \"\" -> \"Gold\"", "IdentifiedName: \"Staff of Fire\" -> \"Gold\"",
                 "EquipPlace: 00 -> 07", "ItemClass: 01 -> 04", "Graphic: 00 -> 04", "MinDamage: 2 -> 0",
                 "MaxDamage: 4 -> 0", "MagicStuff: 17 -> 00", "PctToHit: 10 -> 0", "ResFire: 20 -> 0",
                 "Prefix: 00 -> FF", "Suffix: 08 -> FF", "MagRequired: 20 -> 0"});
const std::string armorRebuildNote =
    RebuildNote({"ItemType: 00 -> 0B", "Name: \"Leather Armor\" -> \"Gold\"", "IdentifiedName: \"\" -> \"Gold\"",
                 "EquipPlace: 00 -> 07", "ItemClass: 02 -> 04", "Graphic: 00 -> 04", "Armor: 10 -> 0",
                 "Prefix: 00 -> FF", "Suffix: 00 -> FF"});

// Three lines under the name, one fewer than the box holds, so there is no section for lost lines.
const std::string swordText =
    "sword.itm: ITM item\n"
    "  Jagged Short Sword\n"
    "  damage: 2-6  Dur: 20/20\n"
    "  +25% damage\n"
    "  Required: 18 Str\n"
    "Notes:\n" +
    swordRebuildNote;
const std::string cleaverText =
    "cleaver.hif: HIF item\n"
    "  Cleaver\n"
    "  damage: 4-24  Dur: 10/10\n"
    "  unique item\n"
    "Unique item box:\n"
    "  The Butcher's Cleaver\n"
    "  +10 to strength\n"
    "  unusual item damage\n"
    "  altered durability\n"
    "Notes:\n" +
    cleaverRebuildNote;
// The lost line appears twice, under its own heading and quoted in a note. That note comes before
// the rebuild note, and the JSON test relies on the same order when it appends the rebuild note
// last.
const std::string staffText =
    "staff.itm: ITM item\n"
    "  Staff of Fire\n"
    "  damage: 2-4  Dur: 25/25\n"
    "  Charges: 38/40\n"
    "  chance to hit : +10%\n"
    "  Resist Fire : +20%\n"
    "Lost past the game's four lines:\n"
    "  Required: 20 Mag\n"
    "Notes:\n"
    "  \u2022 The game's box holds 4 lines under the name, so it never shows \"Required: 20 Mag\".\n" +
    staffRebuildNote;
const std::string armorText =
    "armor.hif: HIF item\n"
    "  Leather Armor\n"
    "  armor: 10  Dur: 30/30\n"
    "Notes:\n" +
    armorRebuildNote;

TEST_F(Card, TheGamesLinesInOrderWithTheLostOnesTheUniqueBoxAndTheNotes) {
  // One byte short of the 400 a HIF record has, so reading it fails at the end of the file.
  folder.Write("short.hif", std::vector<std::uint8_t>(399));
  // A file that fails makes the status 1 but does not stop the others: armor.hif is printed
  // although missing.itm comes before it, and no blank line is left for the failed ones. Wrong
  // arguments give status 2 and no card at all. Between two cards stands one empty line.
  Expect({
      {{"card", "sword.itm"}, 0, swordText, ""},
      {{"card", "cleaver.hif"}, 0, cleaverText, ""},
      {{"card", "staff.itm"}, 0, staffText, ""},
      {{"card", "armor.hif"}, 0, armorText, ""},
      {{"card", "gold.itm"}, 0, "gold.itm: ITM item\n  1500 gold pieces\n", ""},
      {{"card", "empty.hif"},
       0,
       "empty.hif: HIF item\n"
       "Notes:\n"
       "  \u2022 ItemType is $FFFFFFFF, which the game takes for an empty place: it shows no box for it.\n",
       ""},
      {{"card", "evil.hif"},
       0,
       "evil.hif: HIF item\n  Evil\\x1b[2J\\x07\\x9d\u00C9\nNotes:\n" +
           RebuildNote({"ItemType: 00 -> 0B", "Name: \"Evil\\x1b[2J\\x07\\x9d\u00C9\" -> \"Gold\"",
                        "IdentifiedName: \"\" -> \"Gold\"", "EquipPlace: 00 -> 07", "ItemClass: 00 -> 04",
                        "Graphic: 00 -> 04", "Prefix: 00 -> FF", "Suffix: 00 -> FF"}),
       ""},
      {{"card", "sword.itm", "armor.hif"}, 0, swordText + "\n" + armorText, ""},
      {{"card", "missing.itm", "armor.hif", "x.txt", "short.hif"},
       1,
       armorText,
       "kelvorn-item: missing.itm: File not found\n"
       "kelvorn-item: x.txt: Not ITM or HIF file !\n"
       "kelvorn-item: short.hif: Read beyond end of file\n"},
      {{"card"}, 2, "", "kelvorn-item: FILE is required\nRun with --help for more information.\n"},
      {{"card", "--colour", "sword.itm"},
       2,
       "",
       "kelvorn-item: The following argument was not expected: --colour\nRun with --help for more information.\n"},
  });
}

// The missing file leaves no element in the array, so cleaver.hif is at index 1 although it is the
// third argument. ordered_json compares keys in their order, so a key that moves fails the test as
// a wrong value would.
TEST_F(Card, JsonHoldsTheLinesTheirColoursAndMarksTheUniqueBoxAndTheNotes) {
  const ProgramRun run = Run({"card", "--json", "staff.itm", "missing.hif", "cleaver.hif", "empty.hif"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "kelvorn-item: missing.hif: File not found\n");
  auto expected = nlohmann::ordered_json::parse(R"([
    {"file": "staff.itm", "format": "ITM",
     "name": {"text": "Staff of Fire", "drawn": "Staff of Fire", "colour": "blue"},
     "lines": [{"text": "damage: 2-4  Dur: 25/25", "drawn": "damage: 2-4  Dur: 25/25", "colour": "blue", "shown": true},
               {"text": "Charges: 38/40", "drawn": "Charges: 38/40", "colour": "blue", "shown": true},
               {"text": "chance to hit : +10%", "drawn": "chance to hit : +10%", "colour": "blue", "shown": true},
               {"text": "Resist Fire : +20%", "drawn": "Resist Fire : +20%", "colour": "blue", "shown": true},
               {"text": "Required: 20 Mag", "drawn": "", "colour": "blue", "shown": false}],
     "unique": null,
     "notes": [{"text": "The game's box holds 4 lines under the name, so it never shows \"Required: 20 Mag\".",
                "fields": ["StrRequired", "MagRequired", "DexRequired"]}]},
    {"file": "cleaver.hif", "format": "HIF",
     "name": {"text": "Cleaver", "drawn": "Cleaver", "colour": "gold"},
     "lines": [{"text": "damage: 4-24  Dur: 10/10", "drawn": "damage: 4-24  Dur: 10/10", "colour": "gold", "shown": true},
               {"text": "unique item", "drawn": "unique item", "colour": "gold", "shown": true}],
     "unique": {"title": {"text": "The Butcher's Cleaver", "drawn": "The Butcher's Cleaver", "colour": "gold"},
                "powers": [{"text": "+10 to strength", "drawn": "+10 to strength", "colour": "white"},
                           {"text": "unusual item damage", "drawn": "unusual item damage", "colour": "white"},
                           {"text": "altered durability", "drawn": "altered durability", "colour": "white"}]},
     "notes": []},
    {"file": "empty.hif", "format": "HIF", "name": null, "lines": [], "unique": null,
     "notes": [{"text": "ItemType is $FFFFFFFF, which the game takes for an empty place: it shows no box for it.",
                "fields": ["ItemType"]}]}
  ])");
  // The notes' texts are the text form's lines, without the bullet and a list's indent.
  const std::string bullet = "  \u2022 ";
  // Turns a text note into its JSON form. The bullet string is 6 bytes long, as the bullet itself
  // takes 3 in UTF-8, and the last byte left off is the closing newline. The loop then removes the
  // six spaces after each inner newline but keeps the newline: "seed:\n      Name" becomes
  // "seed:\nName".
  const auto noteText = [&](const std::string& line) {
    std::string text = line.substr(bullet.size(), line.size() - bullet.size() - 1);
    for (std::size_t at; (at = text.find("\n      ")) != std::string::npos;) text.erase(at + 1, 6);
    return text;
  };
  // The rebuild notes are appended here rather than written in the literal, so their texts come
  // from the same constants as the text form. "fields" has one name for each changed line, in the
  // same order.
  expected[0]["notes"].push_back(
      {{"text", noteText(staffRebuildNote)},
       {"fields",
        {"ItemType", "Name", "IdentifiedName", "EquipPlace", "ItemClass", "Graphic", "MinDamage", "MaxDamage",
         "MagicStuff", "PctToHit", "ResFire", "Prefix", "Suffix", "MagRequired"}}});
  expected[1]["notes"].push_back({{"text", noteText(cleaverRebuildNote)},
                                  {"fields",
                                   {"ItemType", "Name", "IdentifiedName", "EquipPlace", "ItemClass", "Graphic",
                                    "MinDamage", "MaxDamage", "AddStr"}}});
  EXPECT_EQ(nlohmann::ordered_json::parse(run.out), expected) << run.out;
}

// Every control character of a record's texts, in the lines and in the notes that quote them, is
// written out, in the text and in the JSON; the JSON still gives back the characters themselves.
TEST_F(Card, NoControlCharacterOfARecordReachesTheTerminal) {
  // Too wide for the game's box: its note quotes the whole name.
  const std::string name = "\x1B]0;title\x07\x7F\x81\x8D\x8F\x90\x9D" + std::string(40, 'W');
  // The name has 56 bytes, 16 before the W's, and so fits whole in the 64-byte name field.
  WriteItem("wide.itm", ItemFormat::Itm, [&](RecordView& record) { record.SetNameField(F::Name, StoreName(name)); });
  // Gives the position of the first raw control character, or npos. A newline is allowed, as it
  // ends the lines. C1 controls are C2 80 to C2 9F in UTF-8, so the pair is tested: a byte of 80
  // to 9F alone may belong to another character, as in the É of evil.hif, C3 89, or in the notes'
  // bullet, E2 80 A2.
  const auto rawControl = [](const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      const auto byte = static_cast<unsigned char>(text[i]);
      const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
      if ((byte < 0x20 && byte != '\n') || byte == 0x7F || (byte == 0xC2 && next >= 0x80 && next <= 0x9F)) return i;
    }
    return std::string::npos;
  };
  for (const std::string file : {"wide.itm", "evil.hif"}) {
    for (const bool json : {false, true}) {
      const ProgramRun run =
          Run(json ? std::vector<std::string>{"card", "--json", file} : std::vector<std::string>{"card", file});
      ASSERT_EQ(run.status, 0) << run.err;
      EXPECT_EQ(rawControl(run.out), std::string::npos) << run.out;
    }
  }
  const ProgramRun text = Run({"card", "wide.itm"});
  // The check above would also pass if the characters were dropped, so these two make sure that
  // they are written out, in the name's line and in the note that quotes it.
  EXPECT_NE(text.out.find("\n  \\x1b]0;title\\x07\\x7f\\x81\\x8d\\x8f\\x90\\x9dWW"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("Notes:\n  \u2022 The line \"\\x1b]0;title\\x07\\x7f\\x81\\x8d\\x8f\\x90\\x9dWW"),
            std::string::npos)
      << text.out;
  const auto card = nlohmann::json::parse(Run({"card", "--json", "wide.itm"}).out)[0];
  // Parsing undoes the JSON escapes. Each record byte from 81 to 9D comes back as the code point
  // of the same number, so byte 81 is U+0081.
  EXPECT_EQ(card["name"]["text"], "\x1B]0;title\x07\x7F\u0081\u008D\u008F\u0090\u009D" + std::string(40, 'W'));
  EXPECT_EQ(card["notes"][0]["fields"], nlohmann::json::array({"Name"}));
}

// Notes name fields by their field names, and write codes as the editor's boxes show them: by the
// catalogue's line where the catalogue has one, else by their two digits. A catalogue that is not
// where the editor looks is no fault of the card's; one named with --catalogue must be there.
TEST_F(Card, NotesNameFieldsAndWriteCodesAsTheBoxesShowThem) {
  WriteItem("ring.itm", ItemFormat::Itm, [](RecordView& record) {
    Set(record, {{F::Identified, 1},
                 {F::Quality, 1},
                 {F::ItemClass, 3},
                 {F::ItemType, 12},
                 {F::Prefix, 0x0C},
                 {F::Suffix, 0xFF}});
    record.SetNameField(F::IdentifiedName, StoreName("Ring"));
  });
  const std::string withDigits =
      "ring.itm: ITM item\n"
      "  Ring\n"
      "  Another ability (NW)\n"
      "Notes:\n"
      "  \u2022 Prefix 0C has no text of its own in Diablo: the game prints \"Another ability (NW)\".\n" +
      RebuildNote({"ItemType: 0C -> 0B", "Name: \"\" -> \"Gold\"", "IdentifiedName: \"Ring\" -> \"Gold\"",
                   "EquipPlace: 00 -> 07", "ItemClass: 03 -> 04", "Graphic: 00 -> 04", "Prefix: 0C -> FF"});
  // Both runs need a folder without Data.txt, so they must come before it is written below. The
  // missing named catalogue costs the status and one message, while the card itself is the same.
  Expect({{{"card", "ring.itm"}, 0, withDigits, ""},
          {{"--catalogue", "missing.txt", "card", "ring.itm"},
           1,
           withDigits,
           "kelvorn-item: Cannot open file missing.txt\n"}});
  folder.WriteText("Data.txt", CatalogueText(ShapedCatalogue(55, 89, 16, 110)));
  const ProgramRun run = Run({"card", "ring.itm"});
  EXPECT_EQ(run.status, 0) << run.err;
  // With a catalogue the note keeps the digits 0C and adds that line's text, here "#12", which is
  // 0C in decimal.
  EXPECT_NE(run.out.find("\u2022 Prefix 0C - #12 has no text of its own in Diablo"), std::string::npos) << run.out;
}

// Diablo's Jagged Sword as the game drops it (Price 810, Prefix 02) comes back from a rebuild as it
// is; edited, or marked as a store's, it gets the note, in the text and in the JSON.
TEST_F(Card, SaysWhatAMultiplayerGameRebuildsOfTheItem) {
  DrawRequest request;
  request.base = 114;
  request.level = 6;
  request.seed = 9;
  ItemRecord jagged = DrawItem(request).bytes;
  WriteRecord("jagged.itm", jagged);
  // The view writes into jagged itself, so each WriteRecord saves the state reached so far.
  // jagged.itm has to be written before the first edit, and store.itm carries the changed Price
  // and Prefix as well as its CheckCode.
  RecordView record(jagged, ItemFormat::Itm);
  record.SetWord(F::Price, 5000);
  record.SetByte(F::Prefix, 4);
  WriteRecord("edited.itm", jagged);
  // 0x400 | 6 is the 0406 that the note quotes; the 0x400 part marks a store's item, and 6 is the
  // level asked for above.
  record.SetWord(F::CheckCode, 0x400 | 6);
  WriteRecord("store.itm", jagged);

  const ProgramRun drawn = Run({"card", "jagged.itm"});
  EXPECT_EQ(drawn.status, 0) << drawn.err;
  EXPECT_EQ(drawn.out.find("Notes:"), std::string::npos) << drawn.out;
  const std::string edited =
      "A multiplayer game, or a new single-player game, rebuilds this item from its seed:\nPrice: 5000 -> 810\n"
      "Prefix: 04 -> 02";
  const ProgramRun text = Run({"card", "edited.itm"});
  EXPECT_NE(text.out.find("Notes:\n" + RebuildNote({"Price: 5000 -> 810", "Prefix: 04 -> 02"})), std::string::npos)
      << text.out;
  const auto notes = nlohmann::json::parse(Run({"card", "--json", "edited.itm", "store.itm"}).out);
  EXPECT_EQ(notes[0]["notes"], nlohmann::json::array({{{"text", edited}, {"fields", {"Price", "Prefix"}}}}));
  // Price and Prefix differ here as in edited.itm, but a store's item is not rebuilt, so the note
  // lists no changes. Its fields are the ones that decide how the item would be rebuilt.
  EXPECT_EQ(
      notes[1]["notes"][0]["text"],
      "A multiplayer game, or a new single-player game, rebuilds this item from its seed; this kind is not rebuilt "
      "here (CheckCode 0406 marks an item of a store, which the game rebuilds by that store's rules, not known here).");
  EXPECT_EQ(notes[1]["notes"][0]["fields"], nlohmann::json::array({"TransferCode", "UniCode", "CheckCode"}));
}

// A line too wide for the game's box loses its end in "drawn"; a lost line's is empty (above).
TEST_F(Card, JsonSaysWhatTheGameDrawsOfALineTooWideForTheBox) {
  WriteItem("wide.itm", ItemFormat::Itm,
            [](RecordView& record) { record.SetNameField(F::Name, StoreName(std::string(20, 'W'))); });
  const auto wide = nlohmann::json::parse(Run({"card", "--json", "wide.itm"}).out)[0]["name"];
  EXPECT_EQ(wide["text"], std::string(20, 'W'));
  // Twenty W's are one more than the box has room for, so this pins the cut to the exact letter,
  // while "text" keeps the name whole.
  EXPECT_EQ(wide["drawn"], std::string(19, 'W'));
}

TEST_F(Card, TheGamesColoursOnATerminalOnly) {
  // Each coloured line starts its colour and resets it before the newline, so headings and notes
  // stay plain. 94 is used for blue and 33 for gold; the lost line adds 2 and 9, faint and struck
  // through. Lines that the JSON calls white, such as "+10 to strength", get no code, and neither
  // does any line of the armor.
  const std::string coloured =
      "sword.itm: ITM item\n"
      "  \x1B[94mJagged Short Sword\x1B[0m\n"
      "  \x1B[94mdamage: 2-6  Dur: 20/20\x1B[0m\n"
      "  \x1B[94m+25% damage\x1B[0m\n"
      "  \x1B[94mRequired: 18 Str\x1B[0m\n"
      "Notes:\n" +
      swordRebuildNote +
      "\n"
      "cleaver.hif: HIF item\n"
      "  \x1B[33mCleaver\x1B[0m\n"
      "  \x1B[33mdamage: 4-24  Dur: 10/10\x1B[0m\n"
      "  \x1B[33munique item\x1B[0m\n"
      "Unique item box:\n"
      "  \x1B[33mThe Butcher's Cleaver\x1B[0m\n"
      "  +10 to strength\n"
      "  unusual item damage\n"
      "  altered durability\n"
      "Notes:\n" +
      cleaverRebuildNote +
      "\n"
      "staff.itm: ITM item\n"
      "  \x1B[94mStaff of Fire\x1B[0m\n"
      "  \x1B[94mdamage: 2-4  Dur: 25/25\x1B[0m\n"
      "  \x1B[94mCharges: 38/40\x1B[0m\n"
      "  \x1B[94mchance to hit : +10%\x1B[0m\n"
      "  \x1B[94mResist Fire : +20%\x1B[0m\n"
      "Lost past the game's four lines:\n"
      "  \x1B[2;9;94mRequired: 20 Mag\x1B[0m\n"
      "Notes:\n"
      "  \u2022 The game's box holds 4 lines under the name, so it never shows \"Required: 20 Mag\".\n" +
      staffRebuildNote + "\n" + armorText;
  const std::vector<std::string> arguments{"card", "sword.itm", "cleaver.hif", "staff.itm", "armor.hif"};
  const std::string plain = swordText + "\n" + cleaverText + "\n" + staffText + "\n" + armorText;
  // Output that goes to no terminal is checked before the skip below, so this part still runs
  // where no pseudo-terminal can be opened.
  EXPECT_EQ(Run(arguments).out, plain);

  if (!PseudoTerminalsAvailable()) GTEST_SKIP() << "no pseudo-terminal can be opened here (/dev/pts), so none is tried";
  // NO_COLOR set but empty does not turn colours off.
  const TerminalRun terminal = RunOnTerminal(arguments, "");
  EXPECT_EQ(terminal.status, 0);
  EXPECT_EQ(terminal.shown, coloured);
  // A value in NO_COLOR or a TERM of "dumb" is each enough to turn the colours off, and the text
  // must then equal the piped output byte for byte.
  EXPECT_EQ(RunOnTerminal(arguments, "1").shown, plain);
  EXPECT_EQ(RunOnTerminal(arguments, "", "dumb").shown, plain);
}

}  // namespace
