/*
 * Checks how items get from and to files: the format taken from the name, the reading of a record,
 * the messages for failures and the writing. ItemDocument keeps one record for each format, and a
 * load fills only the one that fits the name. ReadRecordFile and WriteRecordFile do the same work
 * on plain values without a document. The tests use real files in a temporary folder, since the
 * errors come from the file system.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/error_text.h"
#include "support/temp_folder.h"
#include "item_bytes.h"
#include "items/item_document.h"
#include "items/item_files.h"

using namespace kelvorn;

namespace {

// GoogleTest builds a new fixture for each test, so each starts with its own folder.
class ItemFiles : public ::testing::Test {
 protected:
  TempFolder folder;
};

TEST(ItemFileNames, TheLastThreeCharactersTellTheFormat) {
  // Case does not matter and no dot is needed, so "xhif" is a HIF. "x.hif.bak" ends in "bak" and
  // has no format, and neither has a name shorter than three characters.
  const std::pair<const char*, ItemFormat> cases[] = {
      {"C:\\items\\Sword.Hif", ItemFormat::Hif},
      {"c:\\x.hIf", ItemFormat::Hif},
      {"x.HIF", ItemFormat::Hif},
      {"/home/p/ring.itm", ItemFormat::Itm},
      {"ITM", ItemFormat::Itm},
      {"xhif", ItemFormat::Hif},
      {"x.txt", ItemFormat::None},
      {"x.hif.bak", ItemFormat::None},
      {"x.hi", ItemFormat::None},
      {"", ItemFormat::None},
      {"if", ItemFormat::None},
  };
  for (const auto& [name, format] : cases) EXPECT_EQ(FormatOfFileName(name), format) << name;
}

TEST(ItemFileNames, TheItemBeingEditedStartsAsAnItm) { EXPECT_EQ(ItemDocument().Format(), ItemFormat::Itm); }

TEST_F(ItemFiles, ReadsTheFirst400BytesIntoTheRecordOfTheFormat) {
  ItemDocument document;
  // One byte more than a record, to show that the rest is ignored and not refused.
  const auto bytes = Pattern(401, 3);
  document.LoadFile(folder.Write("long.hif", bytes));
  EXPECT_EQ(BytesOf(document.Record(ItemFormat::Hif)), std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 400));
  EXPECT_EQ(document.Record(ItemFormat::Itm), ItemRecord{});

  document.LoadFile(folder.Write("exact.itm", Pattern(400, 9)));
  EXPECT_EQ(BytesOf(document.Record(ItemFormat::Itm)), Pattern(400, 9));
}

TEST_F(ItemFiles, AFailedReadChangesNothing) {
  ItemDocument document;
  document.LoadFile(folder.Write("first.hif", Pattern(400, 1)));
  // The state after the one good load, which must survive each failure below.
  const ItemRecord before = document.Record(ItemFormat::Hif);
  std::filesystem::create_directory(folder.File("folder.hif"));
#ifndef _WIN32
  ::mkfifo(folder.File("pipe.hif").c_str(), 0600);
#endif
  // A missing file in an existing folder is "not found", while a missing folder, or a file used as
  // one, makes the name invalid. Opening a pipe for reading would normally wait for a writer, so
  // it has to be refused without that wait.
  const std::pair<std::string, std::string> cases[] = {
      {folder.Write("short.hif", Pattern(399, 5)), "Read beyond end of file"},
      {folder.Write("empty.hif", {}), "Read beyond end of file"},
      {folder.File("missing.hif"), "File not found"},
      {folder.File("no-such-folder/x.hif"), "Invalid filename"},
      {folder.File("folder.hif"), "File access denied"},
#ifndef _WIN32
      {folder.File("pipe.hif"), "File access denied"},
#endif
      {folder.Write("plain.txt", {}) + "/x.hif", "Invalid filename"},
  };
  for (const auto& [path, text] : cases) {
    EXPECT_EQ(ErrorOf([&] { document.LoadFile(path); }), text) << path;
    EXPECT_EQ(document.Record(ItemFormat::Hif), before) << path;
    EXPECT_EQ(document.Origin().saveName, folder.File("first.hif")) << path;
  }
  // These names have no item format, and LoadFile does not read such files as records, so
  // ReadRecordFile is called directly.
  const std::pair<std::string, std::string> unnamed[] = {
      {"", "Invalid filename"},
      {folder.Path(), "File access denied"},
#ifdef _WIN32
      {"NUL", "File access denied"},
      {"\\\\.\\C:", "File access denied"},
#else
      {"/dev/null", "File access denied"},
#endif
  };
  for (const auto& [path, text] : unnamed) EXPECT_EQ(ErrorOf([&] { ReadRecordFile(path); }), text) << path;
}

TEST_F(ItemFiles, RecordsAsValuesLeaveTheTwoRecordsAlone) {
  const std::string path = folder.File("value.itm");
  WriteRecordFile(path, RecordOfPattern(21));
  EXPECT_EQ(TempFolder::Read(path), Pattern(400, 21));
  EXPECT_EQ(ReadRecordFile(path), RecordOfPattern(21));
  // Nine bytes would fail as well as ten: anything under 400 is too short.
  EXPECT_EQ(ErrorOf([&] { ReadRecordFile(folder.Write("short.itm", Pattern(10, 1))); }), "Read beyond end of file");
}

TEST_F(ItemFiles, WritesExactlyTheRecord) {
  ItemDocument document;
  document.LoadRecord(ItemFormat::Itm, RecordOfPattern(11), MadeOrigin("x"));
  const std::string path = folder.File("new.itm");
  document.SaveTo(path);
  EXPECT_EQ(TempFolder::Read(path), BytesOf(RecordOfPattern(11)));

  // The record is written as it is, whatever the name says.
  document.LoadRecord(ItemFormat::Hif, RecordOfPattern(12), MadeOrigin("y"));
  document.SaveTo(path);
  EXPECT_EQ(TempFolder::Read(path), BytesOf(RecordOfPattern(12)));
  // The folder holds nothing but the target, so a save leaves no temporary or backup file behind.
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"new.itm"});
}

}  // namespace
