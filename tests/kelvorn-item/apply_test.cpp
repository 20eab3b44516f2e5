#include <sys/stat.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "items/encodings.h"
#include "item_tool_fixture.h"
#include "support/field_text_cases.h"
#include "support/random_items.h"

using namespace kelvorn;

namespace {

using Json = nlohmann::ordered_json;

class Apply : public ItemTool {
 protected:
  // Which file the name is, and when it last changed: both stay when the file is not written.
  std::pair<ino_t, timespec> Identity(const std::string& name) const {
    struct stat status {};
    ::stat(folder.File(name).c_str(), &status);
    return {status.st_ino, status.st_mtim};
  }
  static bool Same(const std::pair<ino_t, timespec>& a, const std::pair<ino_t, timespec>& b) {
    return a.first == b.first && a.second.tv_sec == b.second.tv_sec && a.second.tv_nsec == b.second.tv_nsec;
  }
  Json Shown(const std::vector<std::string>& files) const {
    std::vector<std::string> arguments{"show", "--json"};
    arguments.insert(arguments.end(), files.begin(), files.end());
    const ProgramRun run = Run(arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    return Json::parse(run.out);
  }
};

// Any bytes at all, those the window would save differently too: an unedited document stores nothing.
TEST_F(Apply, AnUneditedDocumentChangesNoByteAndWritesNoFile) {
  const std::uint32_t seed = SeedOfThisRun();
  SCOPED_TRACE("KELVORN_SEED=" + std::to_string(seed));
  RandomItems items(seed);
  std::mt19937 noise(seed);
  std::vector<std::string> files;
  for (int i = 0; i < 120; ++i) {
    const ItemFormat format = i % 2 == 0 ? ItemFormat::Hif : ItemFormat::Itm;
    ItemRecord bytes = items.Next(format);
    if (i % 3 == 0) {
      for (auto& byte : bytes) byte = static_cast<std::uint8_t>(noise());
    }
    // Names that are not UTF-8, and names with control characters, among them.
    const std::string stem = i % 4 == 1 ? "bad\xFF" : i % 4 == 2 ? "tab\t\x1B" : "item";
    files.push_back(WriteRecord(stem + std::to_string(i) + (format == ItemFormat::Hif ? ".hif" : ".itm"), bytes));
  }
  std::vector<std::string> contents;
  std::vector<std::pair<ino_t, timespec>> identities;
  for (const std::string& file : files) {
    contents.push_back(FileBytes(file));
    identities.push_back(Identity(file));
  }
  const std::string document = Shown(files).dump();
  folder.WriteText("document.json", document);
  for (const ProgramRun& run : {Run({"apply", "document.json"}), Run({"apply"}, {}, document)}) {
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out + run.err, "");
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    EXPECT_EQ(FileBytes(files[i]), contents[i]) << files[i];
    EXPECT_TRUE(Same(Identity(files[i]), identities[i])) << files[i] << " was written";
  }
}

// One document for every case of the shared table stores what set stores, and says what set says.
TEST_F(Apply, EachChangedTextIsStoredAsSetStoresIt) {
  for (const ItemFormat format : {ItemFormat::Hif, ItemFormat::Itm}) {
    const std::string extension = format == ItemFormat::Hif ? ".hif" : ".itm";
    const std::vector<FieldTextCase> cases = FieldTextCases();
    std::vector<std::string> applied;
    std::string setErrors;
    for (std::size_t i = 0; i < cases.size(); ++i) {
      const std::string name(FieldOf(cases[i].field).name);
      const std::string bySet = WriteItem("set" + std::to_string(i) + extension, format, {}, 0xAA);
      applied.push_back(WriteItem("apply" + std::to_string(i) + extension, format, {}, 0xAA));
      setErrors += Run({"set", bySet, name + "=" + cases[i].text}).err;
    }
    Json document = Shown(applied);
    for (std::size_t i = 0; i < cases.size(); ++i) {
      document[i]["fields"][std::string(FieldOf(cases[i].field).name)]["text"] = cases[i].text;
    }
    const ProgramRun run = Run({"apply"}, {}, document.dump());
    EXPECT_EQ(run.status, setErrors.empty() ? 0 : 1);
    std::string expectedErrors = setErrors;
    for (std::size_t at; (at = expectedErrors.find(": set")) != std::string::npos;) {
      expectedErrors.replace(at, 5, ": apply");
    }
    EXPECT_EQ(run.err, expectedErrors);
    for (std::size_t i = 0; i < cases.size(); ++i) {
      EXPECT_EQ(FileBytes(applied[i]), FileBytes("set" + std::to_string(i) + extension))
          << FieldOf(cases[i].field).name << " '" << cases[i].text << "'";
    }
  }
}

TEST_F(Apply, RawBytesAreStoredWhereOnlyTheyChanged) {
  for (const std::string name : {"raw.hif", "both.hif", "bad\xFF.hif"}) {
    WriteItem(name, ItemFormat::Hif, [](RecordView& record) { record.SetWord(FieldId::Price, 5); });
  }
  Json document = Shown({"raw.hif", "both.hif", "bad\xFF.hif"});
  // A name's bytes after its end, which no text can give.
  document[0]["fields"]["Name"]["raw"] = "41" + std::string(124, '0') + "5A";
  document[0]["fields"]["Quality"]["raw"] = "07";
  // The text wins over the bytes.
  document[1]["fields"]["Price"]["text"] = "300";
  document[1]["fields"]["Price"]["raw"] = "FFFFFFFF";
  // A name that is not UTF-8 is found by its bytes.
  document[2]["fields"]["Price"]["raw"] = "2A000000";
  const ProgramRun run = Run({"apply"}, {}, document.dump());
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(FieldBytes("raw.hif", FieldId::Name, ItemFormat::Hif), "A" + std::string(62, '\0') + "Z");
  EXPECT_EQ(FieldBytes("raw.hif", FieldId::Quality, ItemFormat::Hif), "\x07");
  EXPECT_EQ(FieldBytes("both.hif", FieldId::Price, ItemFormat::Hif), Word(44, 1));
  EXPECT_EQ(FieldBytes("bad\xFF.hif", FieldId::Price, ItemFormat::Hif), Word(42));
}

// A file with anything refused is not written, the others are; a document broken anywhere writes
// nothing at all.
TEST_F(Apply, RefusalsWriteNothingForTheirFile) {
  WriteItem("a.hif", ItemFormat::Hif);
  WriteItem("b.itm", ItemFormat::Itm);
  const std::string a = FileBytes("a.hif");
  Json document = Shown({"a.hif", "b.itm"});
  document[0]["fields"]["Price"]["text"] = "12";
  document[0]["fields"]["Armor"]["text"] = "many";
  document[0]["fields"]["Quality"]["raw"] = "0102";
  document[0]["fields"]["MinDamage"]["text"] = 7;
  document[0]["fields"]["Colour"] = {{"text", "red"}};
  document[0]["fields"]["ItmOnly28"] = {{"text", "1"}};
  document[1]["fields"]["Price"]["text"] = "$10";
  folder.WriteText("edits.json", document.dump());
  folder.WriteText("broken.json", "[{\"file\": \"b.itm\", \"fields\": {\"Price\": {\"text\": \"1\"}}},");
  Expect({
      {{"apply", "edits.json"},
       1,
       "",
       // What the document asks for first, then what storing it refuses.
       "kelvorn-item: a.hif: Quality: '0102' is not 1 byte in hexadecimal\n"
       "kelvorn-item: a.hif: MinDamage: \"text\" must be a string or null\n"
       "kelvorn-item: a.hif: 'Colour' is not a field of an item\n"
       "kelvorn-item: a.hif: Armor: 'many' is not a valid integer value\n"
       "kelvorn-item: a.hif: 'ItmOnly28' is not a field of a HIF item\n"},
      {{"apply", "broken.json"},
       1,
       "",
       "kelvorn-item: broken.json: Not a JSON document: parse error at line 1, column 56: syntax error while "
       "parsing value - unexpected end of input; expected '[', '{', or a literal\n"},
      {{"apply", "missing.json"}, 1, "", "kelvorn-item: missing.json: File not found\n"},
  });
  EXPECT_EQ(FileBytes("a.hif"), a);
  EXPECT_EQ(FieldBytes("b.itm", FieldId::Price, ItemFormat::Itm), Word(16));

  const ProgramRun object = Run({"apply", "-"}, {}, R"({"file": "b.itm", "fields": {}})");
  EXPECT_EQ(object.status, 1);
  EXPECT_EQ(object.err, "kelvorn-item: standard input: Not a JSON array of items, as show --json prints\n");
  const ProgramRun shapes = Run({"apply"}, {}, R"([7, {"file": "a.hif"}, {"fields": {}}])");
  EXPECT_EQ(shapes.status, 1);
  EXPECT_EQ(shapes.err,
            "kelvorn-item: standard input: Item 1 is not an object with a \"file\" string and a \"fields\" object\n"
            "kelvorn-item: standard input: Item 2 is not an object with a \"file\" string and a \"fields\" object\n"
            "kelvorn-item: standard input: Item 3 is not an object with a \"file\" string and a \"fields\" object\n");
}

// Saves wait to go to disk together, yet each item's failure is told in the order of the document,
// and a file named again, by itself or through a link, is read again after its first save.
TEST_F(Apply, LaterItemsOfTheSameFileSeeTheEarlierOnesSaved) {
  WriteItem("a.hif", ItemFormat::Hif);
  folder.WriteSparse("large.hif", 64 * 1024 * 1024 + 1);
  std::filesystem::create_symlink("a.hif", folder.File("link.hif"));
  Json document = Shown({"large.hif", "a.hif", "a.hif", "link.hif"});
  document[0]["fields"]["Price"]["text"] = "1";
  document[1]["file"] = "missing.hif";
  document[2]["fields"]["Price"]["text"] = "12";
  document[3]["fields"] = {{"Armor", document[3]["fields"]["Armor"]}};
  document[3]["fields"]["Armor"]["text"] = "34";
  folder.WriteText("edits.json", document.dump());
  Expect({{{"apply", "edits.json"},
           1,
           "",
           "kelvorn-item: large.hif: File larger than 64 MiB\n"
           "kelvorn-item: missing.hif: File not found\n"}});
  EXPECT_EQ(FieldBytes("a.hif", FieldId::Price, ItemFormat::Hif), Word(12));
  EXPECT_EQ(FieldBytes("a.hif", FieldId::Armor, ItemFormat::Hif), Word(34));
}

// A document that would write another file than it names, store what no field holds or stop the
// program is refused with words that name it, and leaves every file as it was.
TEST_F(Apply, HostileDocumentsAreRefusedAndWriteNothing) {
  WriteItem("victim", ItemFormat::Itm, [](RecordView& record) { record.SetWord(FieldId::UnidPrice, 5); });
  WriteItem("a.hif", ItemFormat::Hif);
  const std::string victim = FileBytes("victim");
  const std::string a = FileBytes("a.hif");
  const std::string aRecord = HexOf(a);
  struct Case {
    std::string document;
    std::string err;
  };
  const std::string item = "kelvorn-item: standard input: ";
  for (const Case& c : std::vector<Case>{
           {R"([{"file": "victim\u0000.hif", "fields": {"Price": {"text": "7"}}}])",
            item + "Item 1 names a file with a NUL byte, which no file name can hold\n"},
           {R"([{"file": "x", "fileRaw": "76696374696d002e686966", "fields": {"Price": {"text": "7"}}}])",
            item + "Item 1 names a file with a NUL byte, which no file name can hold\n"},
           {R"([{"file": "a.hif", "fields": {"Name": {"text": "A\u0000B"}}}])",
            "kelvorn-item: a.hif: Name: The text holds a NUL byte, which no text of a field can hold\n"},
           {R"([{"file": "a.hif", "fields": {"Name": {"text": "\u0000\u001b[2J"}}}])",
            "kelvorn-item: a.hif: Name: The text holds a NUL byte, which no text of a field can hold\n"},
           {R"([{"file": "a.hif", "fields": {"Price": {"text": "1", "offset": 1e400}}}])",
            item + "Not a JSON document: number overflow parsing '1e400'\n"},
           {R"([{"file": "a.hif", "fields": {}}, -1e999])",
            item + "Not a JSON document: number overflow parsing '-1e999'\n"},
           {R"([{"file": "a.hif", "record": "00", "fields": {"Price": {"text": "7"}}}])",
            "kelvorn-item: a.hif: \"record\" must be 400 bytes in hexadecimal\n"},
           {R"([{"file": "a.hif", "record": 7, "fields": {"Price": {"text": "7"}}}])",
            "kelvorn-item: a.hif: \"record\" must be 400 bytes in hexadecimal\n"},
       }) {
    for (const std::vector<std::string>& command : {std::vector<std::string>{"apply"}, {"apply", "--dry-run"}}) {
      const ProgramRun run = Run(command, {}, c.document);
      EXPECT_EQ(run.status, 1) << c.document;
      EXPECT_EQ(run.out, "") << c.document;
      EXPECT_EQ(run.err, c.err) << c.document;
    }
  }
  EXPECT_EQ(FileBytes("victim"), victim);
  EXPECT_EQ(FileBytes("a.hif"), a);
  // A byte-order mark, as editors on Windows write one, is no hostile start.
  const ProgramRun marked = Run({"apply"}, {},
                                "\xEF\xBB\xBF"
                                R"([{"file": "a.hif", "record": ")" +
                                    aRecord + R"(", "fields": {"Price": {"text": "7"}}}])");
  EXPECT_EQ(marked.status, 0) << marked.err;
  EXPECT_EQ(FieldBytes("a.hif", FieldId::Price, ItemFormat::Hif), Word(7));
}

// The document's "record" tells what it edited: a field changed in the file since is left alone, a
// file changed since is refused unless --force, and running the same document again changes nothing.
TEST_F(Apply, AStaleDocumentUndoesNoLaterChange) {
  WriteItem("a.hif", ItemFormat::Hif);
  Json document = Shown({"a.hif"});
  document[0]["fields"]["Price"]["text"] = "100";
  folder.WriteText("edits.json", document.dump());
  ASSERT_EQ(Run({"set", "a.hif", "Armor=9", "MinDamage=3"}).status, 0);
  const std::string later = FileBytes("a.hif");
  const std::string refusal =
      "kelvorn-item: a.hif: MinDamage, Armor changed since the document was made; --force applies its edits over "
      "them\n";
  Expect({{{"apply", "edits.json"}, 1, "", refusal}, {{"apply", "--dry-run", "edits.json"}, 1, "", refusal}});
  EXPECT_EQ(FileBytes("a.hif"), later);

  const ProgramRun forced = Run({"apply", "--force", "edits.json"});
  EXPECT_EQ(forced.status, 0) << forced.err;
  EXPECT_EQ(FieldBytes("a.hif", FieldId::Price, ItemFormat::Hif), Word(100));
  EXPECT_EQ(FieldBytes("a.hif", FieldId::Armor, ItemFormat::Hif), Word(9));
  EXPECT_EQ(FieldBytes("a.hif", FieldId::MinDamage, ItemFormat::Hif), Word(3));

  // Once applied, the same document again is no change and no refusal.
  WriteItem("b.hif", ItemFormat::Hif);
  Json again = Shown({"b.hif"});
  again[0]["fields"]["Price"]["text"] = "5";
  const std::string before = Run({"apply"}, {}, again.dump()).err;
  EXPECT_EQ(before, "");
  const auto identity = Identity("b.hif");
  const ProgramRun rerun = Run({"apply"}, {}, again.dump());
  EXPECT_EQ(rerun.status, 0) << rerun.err;
  EXPECT_EQ(rerun.err, "");
  EXPECT_TRUE(Same(Identity("b.hif"), identity));
}

// A document that cannot be read twice, from a pipe, is read as one from a file.
TEST_F(Apply, ADocumentThroughAPipe) {
  WriteItem("a.hif", ItemFormat::Hif);
  Json document = Shown({"a.hif"});
  document[0]["fields"]["Price"]["text"] = "9";
  folder.WriteText("edits.json", document.dump());
  folder.WriteText("broken.json", document.dump() + ",");
  for (const auto& [name, status] : std::vector<std::pair<std::string, int>>{{"broken.json", 1}, {"edits.json", 0}}) {
    const ProgramRun run =
        RunProgram("/bin/sh", {"-c", "cat " + name + " | exec \"$0\" apply", KELVORN_ITEM}, folder.Path());
    EXPECT_EQ(run.status, status) << run.err;
  }
  EXPECT_EQ(FieldBytes("a.hif", FieldId::Price, ItemFormat::Hif), Word(9));
}

// Each failed save makes the run fail, in whichever batch it is, and a batch holds only as many
// saves as the descriptors still free allow, also where the caller holds many open.
TEST_F(Apply, EveryFailedSaveFailsTheRunAndBatchesFitTheFreeDescriptors) {
  struct Case {
    int limit;
    int heldOpen;
    int failing;  // the item whose save fails, -1 for none
  };
  constexpr int files = 60;
  for (const Case c : {Case{128, 90, -1}, Case{48, 0, 0}, Case{48, 0, files - 1}, Case{1024, 0, 7}}) {
    SCOPED_TRACE("ulimit -n " + std::to_string(c.limit) + ", " + std::to_string(c.heldOpen) + " open, item " +
                 std::to_string(c.failing) + " fails");
    std::vector<std::string> names;
    for (int i = 0; i < files; ++i) {
      names.push_back("f" + std::to_string(i) + ".hif");
      if (i == c.failing) {
        folder.WriteSparse(names.back(), 64 * 1024 * 1024 + 1);
      } else {
        WriteItem(names.back(), ItemFormat::Hif);
      }
    }
    Json document = Shown(names);
    for (Json& item : document) item["fields"]["Price"]["text"] = "77";
    folder.WriteText("edits.json", document.dump());
    const std::string script = "ulimit -n " + std::to_string(c.limit) + " && for fd in $(seq 10 " +
                               std::to_string(9 + c.heldOpen) +
                               "); do eval \"exec $fd</dev/null\"; done; exec \"$0\" apply edits.json";
    const ProgramRun run = RunProgram("/bin/bash", {"-c", script, KELVORN_ITEM}, folder.Path());
    EXPECT_EQ(run.status, c.failing < 0 ? 0 : 1) << run.err;
    EXPECT_EQ(run.err, c.failing < 0 ? "" : "kelvorn-item: " + names[c.failing] + ": File larger than 64 MiB\n");
    for (int i = 0; i < files; ++i) {
      if (i != c.failing) {
        EXPECT_EQ(FieldBytes(names[i], FieldId::Price, ItemFormat::Hif), Word(77)) << names[i];
      }
    }
  }
}

TEST_F(Apply, DryRunPrintsEachChangeAfterItsFileAndWritesNothing) {
  WriteItem("a.hif", ItemFormat::Hif);
  WriteItem("b\x1B.itm", ItemFormat::Itm);
  Json document = Shown({"a.hif", "b\x1B.itm"});
  document[0]["fields"]["Price"]["text"] = "1000";
  document[1]["fields"]["Name"]["text"] = "Ring\n";
  const std::string a = FileBytes("a.hif");
  const ProgramRun run = Run({"apply", "--dry-run"}, {}, document.dump());
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "a.hif: Price: 0 -> 1000 (00000000 -> e8030000)\n"
            "b\\x1b.itm: Name:  -> Ring\\x0a (" +
                HexOf(NameBytesOf("")) + " -> " + HexOf(NameBytesOf("Ring\n")) + ")\n");
  EXPECT_EQ(FileBytes("a.hif"), a);
}

}  // namespace
