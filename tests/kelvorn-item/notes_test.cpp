// What a text really stores: a text that stores something other than what it says is stored as the
// editor stores it, and a note on standard error says what was stored and why.

#include <nlohmann/json.hpp>

#include "item_tool_fixture.h"

using namespace kelvorn;

namespace {

class Notes : public ItemTool {};

constexpr char codeRule[] = "a code is its first two characters in upper-case hexadecimal";
constexpr char lowBits[] = "a byte keeps the low 8 bits of a number";

struct NoteCase {
  std::string assignment;  // FIELD=TEXT
  std::string shown;       // what get then prints for the field
  std::string note;        // after "kelvorn-item: a.hif: note: "; "" for none
};

// Each note is checked against what the file then holds, so a note cannot claim what was not stored.
TEST_F(Notes, EachTextThatStoresOtherwiseIsToldWithWhatItStoresAndWhy) {
  const std::string longName(70, 'x');
  const std::string kept(NameLength, 'x');
  const NoteCase cases[] = {
      {"ItemType=1", "0F", std::string("ItemType \"1\" stores 0F (") + codeRule + "; write 01 or $1)"},
      {"Spell=7", "6F", std::string("Spell \"7\" stores 6F (") + codeRule + "; write 07 or $7)"},
      {"EquipPlace=G1", "F1", std::string("EquipPlace \"G1\" stores F1 (") + codeRule + ")"},
      // A code field of four bytes holds -1 only in the "$" form.
      {"Graphic=-1", "$FFFFFFF1", std::string("Graphic \"-1\" stores $FFFFFFF1 (") + codeRule + "; write $FFFFFFFF)"},
      {"Prefix=$1FF", "FF", std::string("Prefix \"$1FF\" stores FF (") + lowBits + ")"},
      {"StrRequired=300", "44", std::string("StrRequired \"300\" stores 44 (") + lowBits + ")"},
      {"DexRequired=-129", "127", std::string("DexRequired \"-129\" stores 127 (") + lowBits + ")"},
      {"MagRequired=-1", "255", std::string("MagRequired \"-1\" stores 255 (") + lowBits + ")"},
      {"Name=" + longName, kept,
       "Name \"" + longName + "\" stores \"" + kept + "\" (the field keeps its first 63 characters)"},
      // A huge text is quoted only in part.
      {"Name=" + std::string(100000, 'a'), std::string(63, 'a'),
       "Name \"" + std::string(200, 'a') + "...\" stores \"" + std::string(63, 'a') +
           "\" (the field keeps its first 63 characters)"},
      {"IdentifiedName=\u00C9p\u00E9e \u6F22", "\u00C9p\u00E9e ?",
       "IdentifiedName \"\u00C9p\u00E9e \u6F22\" stores \"\u00C9p\u00E9e ?\" "
       "(characters that Windows-1252 cannot hold become \"?\")"},
      {"Suffix=\u00F5", "EF",
       "Suffix \"\u00F5\" stores EF (characters that Windows-1250 cannot hold become \"?\"; " + std::string(codeRule) +
           ")"},
      {"Mana=2000", "976", "Mana \"2000\" stores 976 (mana and life hold whole amounts from -1024 to 1023)"},
      {"Life=-1025", "-1021", "Life \"-1025\" stores -1021 (mana and life hold whole amounts from -1024 to 1023)"},
      {"SpellLevel=200", "-56", "SpellLevel \"200\" stores -56 (a spell level is one byte, shown as -130 to 125)"},
      {"SpellLevel=-131", "125", "SpellLevel \"-131\" stores 125 (a spell level is one byte, shown as -130 to 125)"},
      // Without capitals "1f" would be the code 0F.
      {"TransferCode=1f", "1F",
       "TransferCode \"1f\" stores 1F (letters become capitals, as the editor's box makes them)"},
      // Texts that store what they say.
      {"CheckCode=$ff", "255", ""},
      {"Price= +5", "5", ""},
      {"ItemType=1A - Short sword", "1A", ""},
      {"Graphic=", "00", ""},
      {"TransferCode=$100", "$100", ""},
      {"Mana=-1024", "-1024", ""},
      {"Quality=magic", "Magic", ""},
  };
  for (const NoteCase& c : cases) {
    WriteItem("a.hif", ItemFormat::Hif);
    const std::string field = c.assignment.substr(0, c.assignment.find('='));
    const ProgramRun set = Run({"set", "a.hif", c.assignment});
    EXPECT_EQ(set.status, 0) << c.assignment << "\n" << set.err;
    EXPECT_EQ(set.err, c.note.empty() ? "" : "kelvorn-item: a.hif: note: " + c.note + "\n") << c.assignment;
    EXPECT_EQ(Run({"get", "a.hif", field}).out, c.shown + "\n") << c.assignment;
  }
}

TEST_F(Notes, QuietSilencesNotesAndChangesNothingElse) {
  const std::vector<std::string> assignments = {"ItemType=1", "Name=" + std::string(70, 'y'), "Mana=2000"};
  const auto setting = [&](std::vector<std::string> options) {
    options.insert(options.end(), assignments.begin(), assignments.end());
    return options;
  };
  WriteItem("a.hif", ItemFormat::Hif);
  const ProgramRun told = Run(setting({"set", "a.hif"}));
  EXPECT_EQ(told.status, 0);
  EXPECT_NE(told.err, "");
  const std::string stored = FileBytes("a.hif");
  const std::string blank(RecordSize, '\0');
  for (const auto& options : {std::vector<std::string>{"--quiet", "set", "a.hif"},
                              {"set", "-q", "a.hif"},
                              {"set", "--dry-run", "--quiet", "a.hif"}}) {
    WriteItem("a.hif", ItemFormat::Hif);
    const ProgramRun quiet = Run(setting(options));
    EXPECT_EQ(quiet.status, 0) << options[1];
    EXPECT_EQ(quiet.err, "") << options[1];
    EXPECT_EQ(FileBytes("a.hif"), options[1] == "--dry-run" ? blank : stored) << options[1];
  }
  // Errors are no notes.
  Expect({{{"set", "--quiet", "a.hif", "ItemType=1", "Armor=many"},
           1,
           "",
           "kelvorn-item: a.hif: Armor: 'many' is not a valid integer value\n"}});
  // Nor is the note of show that finds no catalogue.
  const std::vector<std::string> nowhere{"XDG_DATA_HOME=/none/home", "XDG_DATA_DIRS=/none/a"};
  const ProgramRun noted = Run({"show", "a.hif"}, nowhere);
  const ProgramRun quiet = Run({"show", "--quiet", "a.hif"}, nowhere);
  EXPECT_NE(noted.err, "");
  EXPECT_EQ(quiet.err, "");
  EXPECT_EQ(quiet.status, noted.status);
  EXPECT_EQ(quiet.out, noted.out);
}

// A refused item stores nothing, so nothing is told of what it would store; apply names each file.
TEST_F(Notes, ApplyAndDryRunTellThemAndARefusedItemDoesNot) {
  WriteItem("a.hif", ItemFormat::Hif);
  WriteItem("b.itm", ItemFormat::Itm);
  WriteItem("c.itm", ItemFormat::Itm);
  const ProgramRun shown = Run({"show", "--json", "a.hif", "b.itm", "c.itm"});
  nlohmann::ordered_json document = nlohmann::ordered_json::parse(shown.out);
  for (auto& item : document) item["fields"]["StrRequired"]["text"] = "300";
  document[2]["fields"]["Quality"]["raw"] = "0102";
  folder.WriteText("edits.json", document.dump());
  const std::string told = "kelvorn-item: a.hif: note: StrRequired \"300\" stores 44 (" + std::string(lowBits) +
                           ")\nkelvorn-item: b.itm: note: StrRequired \"300\" stores 44 (" + lowBits + ")\n";
  Expect({
      {{"set", "a.hif", "ItemType=1", "Armor=many"},
       1,
       "",
       "kelvorn-item: a.hif: Armor: 'many' is not a valid integer value\n"},
      {{"apply", "--dry-run", "edits.json"},
       1,
       "a.hif: StrRequired: 0 -> 44 (00 -> 2c)\nb.itm: StrRequired: 0 -> 44 (00 -> 2c)\n",
       told + "kelvorn-item: c.itm: Quality: '0102' is not 1 byte in hexadecimal\n"},
      {{"apply", "edits.json"}, 1, "", told + "kelvorn-item: c.itm: Quality: '0102' is not 1 byte in hexadecimal\n"},
  });
  EXPECT_EQ(FieldBytes("b.itm", FieldId::StrRequired, ItemFormat::Itm), "\x2C");
  EXPECT_EQ(FieldBytes("c.itm", FieldId::StrRequired, ItemFormat::Itm), std::string(1, '\0'));
}

}  // namespace
