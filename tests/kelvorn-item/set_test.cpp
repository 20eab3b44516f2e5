/*
 * Runs the set command on item files in a test folder and compares its exit status, its messages
 * and the bytes left behind with those expected. A test writes an item through the fixture, runs
 * one or more commands and reads the file back. A refused assignment, a dry run and a value
 * already stored must leave the file as it was; the other tests check which bytes change and in
 * which file.
 */
#include <fcntl.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include <filesystem>

#include "items/encodings.h"
#include "item_tool_fixture.h"
#include "support/field_text_cases.h"

using namespace kelvorn;

namespace {

class Set : public ItemTool {
 protected:
  // The bytes show gives for a field, in hexadecimal.
  std::string ShownRaw(const std::string& item, FieldId field) const {
    // The JSON is an array with one object per item, so [0] is the single item asked for.
    const ProgramRun run = Run({"show", "--json", item});
    return nlohmann::json::parse(run.out)[0]["fields"][std::string(FieldOf(field).name)]["raw"];
  }
};

// The texts the main window's save is held to store the same bytes here, and show gives them back.
TEST_F(Set, EachTextStoresWhatTheWindowsSaveStores) {
  for (const ItemFormat format : {ItemFormat::Hif, ItemFormat::Itm}) {
    const std::string item = format == ItemFormat::Hif ? "a.hif" : "a.itm";
    for (const FieldTextCase& c : FieldTextCases()) {
      const std::string name(FieldOf(c.field).name);
      // Written anew for each text, so that no case starts from what the one before it stored.
      WriteItem(item, format, {}, 0xAA);
      const std::string before = FileBytes(item);
      const ProgramRun run = Run({"set", item, name + "=" + c.text});
      if (c.error.empty()) {
        EXPECT_EQ(run.status, 0) << name << " '" << c.text << "': " << run.err;
        EXPECT_EQ(FieldBytes(item, c.field, format), c.bytes) << name << " '" << c.text << "'";
        EXPECT_EQ(ShownRaw(item, c.field), HexOf(c.bytes)) << name << " '" << c.text << "'";
      } else {
        EXPECT_EQ(run.status, 1) << name;
        EXPECT_EQ(run.err, "kelvorn-item: " + item + ": " + name + ": " + c.error + "\n");
        EXPECT_EQ(FileBytes(item), before) << name << ": a refused text writes nothing";
      }
    }
  }
}

TEST_F(Set, OneRefusedAssignmentWritesNothing) {
  WriteItem("a.hif", ItemFormat::Hif, {}, 0x11);
  const std::string before = FileBytes("a.hif");
  // ItmOnly28 is a field of the ITM format, so only this item refuses it and the status is 1;
  // Colour is a field of neither format, a wrong command line with status 2. In the first command
  // Price=100 and Name=Sword are valid but must not be stored, and the three refusals are reported
  // together.
  Expect({
      {{"set", "a.hif", "Price=100", "Armor=many", "Name=Sword", "Quality=Rare", "ItmOnly28=1"},
       1,
       "",
       "kelvorn-item: a.hif: Armor: 'many' is not a valid integer value\n"
       "kelvorn-item: a.hif: Quality: 'Rare' is not one of Normal, Magic, Unique\n"
       "kelvorn-item: a.hif: 'ItmOnly28' is not a field of a HIF item\n"},
      {{"set", "a.hif", "Price=100", "Colour=red"}, 2, "", "kelvorn-item: 'Colour' is not a field of an item\n"},
      {{"set", "a.hif", "Price=100", "Price"}, 2, "", "kelvorn-item: 'Price' is not FIELD=TEXT\n"},
      {{"set", "a.hif"}, 2, "", "kelvorn-item: FIELD=TEXT is required\nRun with --help for more information.\n"},
      {{"set", "b.hif", "Price=1"}, 1, "", "kelvorn-item: b.hif: File not found\n"},
  });
  EXPECT_EQ(FileBytes("a.hif"), before);
}

TEST_F(Set, StoresEveryAssignmentInOrderAndTouchesNoOtherByte) {
  WriteItem("a.itm", ItemFormat::Itm, {}, 0x11);
  std::string expected = FileBytes("a.itm");
  Expect({{{"set", "a.itm", "price=5", "PRICE=$100", "ItmOnly28=-1", "Name=\u00C9p\u00E9e \u20AC \u6F22"},
           0,
           "",
           "kelvorn-item: a.itm: note: Name \"\u00C9p\u00E9e \u20AC \u6F22\" stores \"\u00C9p\u00E9e \u20AC ?\" "
           "(characters that Windows-1252 cannot hold become \"?\")\n"}});
  // Field names match in any case and the later assignment wins, so PRICE=$100 replaces price=5.
  // The $ marks hexadecimal: 0x100 is stored low byte first, as 00 01 00 00.
  expected.replace(*OffsetOf(FieldId::Price, ItemFormat::Itm), 4, Word(0, 1));
  expected.replace(28, 4, Word(0xFF, 0xFF, 0xFF, 0xFF));
  // Windows-1252 holds the accents and the euro sign, not the ideograph.
  expected.replace(*OffsetOf(FieldId::Name, ItemFormat::Itm), NameSize,
                   NameBytesOf("\xC9p\xE9"
                               "e \x80 ?"));
  EXPECT_EQ(FileBytes("a.itm"), expected);
}

TEST_F(Set, DryRunPrintsEachChangedFieldAndWritesNothing) {
  // Mana is stored in 64ths: 64 shows as 1, and -5 becomes -320, whose bytes are c0 fe ff ff.
  // Price=0 matches what is stored and gets no line.
  WriteItem("a.hif", ItemFormat::Hif, [](RecordView& record) { record.SetWord(FieldId::Mana, 64); });
  const std::string before = FileBytes("a.hif");
  Expect({{{"set", "--dry-run", "a.hif", "Mana=-5", "Price=0", "Quality=Magic"},
           0,
           "Quality: Normal -> Magic (00 -> 01)\n"
           "Mana: 1 -> -5 (40000000 -> c0feffff)\n",
           ""}});
  EXPECT_EQ(FileBytes("a.hif"), before);
}

// A script may set the same value on every run: a file whose bytes stay is not written, so backups
// and build tools that watch time stamps see no change.
TEST_F(Set, AFileThatWouldNotChangeIsNotWritten) {
  WriteItem("a.hif", ItemFormat::Hif, [](RecordView& record) { record.SetWord(FieldId::Price, 100); });
  std::filesystem::create_symlink("a.hif", folder.File("link.hif"));
  // A time far in the past, so that a write now gives another time even in whole seconds.
  const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, folder.File("a.hif").c_str(), old, 0), 0);
  // A write in place shows in the modification time, a new file under the same name in the inode
  // number.
  const auto identity = [&] {
    struct stat status {};
    ::stat(folder.File("a.hif").c_str(), &status);
    return std::pair{status.st_ino, status.st_mtim.tv_sec};
  };
  const auto before = identity();
  // $64 is 100, the price already stored, and link.hif leads back to a.hif, so the second output
  // is the input itself.
  Expect({
      {{"set", "a.hif", "Price=100", "Price=$64"}, 0, "", ""},
      {{"set", "-o", "link.hif", "a.hif", "Price=100"}, 0, "", ""},
  });
  EXPECT_EQ(identity(), before);
  // A real change must show, or the comparison above would prove nothing.
  Expect({{{"set", "a.hif", "Price=101"}, 0, "", ""}});
  EXPECT_NE(identity(), before);
}

TEST_F(Set, OutputGoesToAnotherFile) {
  WriteItem("a.hif", ItemFormat::Hif);
  const std::string before = FileBytes("a.hif");
  // The folder of the second output does not exist, which is an error of status 1.
  Expect({
      {{"set", "-o", "b.hif", "a.hif", "Price=7"}, 0, "", ""},
      {{"set", "--output", "missing/b.hif", "a.hif", "Price=7"},
       1,
       "",
       "kelvorn-item: missing/b.hif: Invalid filename\n"},
  });
  EXPECT_EQ(FileBytes("a.hif"), before);
  EXPECT_EQ(FieldBytes("b.hif", FieldId::Price, ItemFormat::Hif), Word(7));
}

}  // namespace
