#include <gtest/gtest.h>

#include "support/error_text.h"
#include "support/temp_folder.h"
#include "item_bytes.h"
#include "items/item_files.h"

using namespace kelvorn;

namespace {

class ItemFiles : public ::testing::Test {
 protected:
  void TearDown() override {
    HifRecord = {};
    ItmRecord = {};
    CurrentFormat = ItemFormat::Itm;
  }
  TempFolder folder;
};

TEST(ItemFileNames, TheLastThreeCharactersTellTheFormat) {
  const std::pair<const char*, ItemFormat> cases[] = {
      {"C:\\items\\Sword.Hif", ItemFormat::Hif}, {"c:\\x.hIf", ItemFormat::Hif}, {"x.HIF", ItemFormat::Hif},
      {"/home/p/ring.itm", ItemFormat::Itm},     {"ITM", ItemFormat::Itm},      {"xhif", ItemFormat::Hif},
      {"x.txt", ItemFormat::None},               {"x.hif.bak", ItemFormat::None}, {"x.hi", ItemFormat::None},
      {"", ItemFormat::None},                    {"if", ItemFormat::None},
  };
  for (const auto& [name, format] : cases) EXPECT_EQ(FormatOfFileName(name), format) << name;
}

TEST(ItemFileNames, TheItemBeingEditedStartsAsAnItm) { EXPECT_EQ(CurrentFormat, ItemFormat::Itm); }

TEST_F(ItemFiles, ReadsTheFirst400BytesIntoTheRecordOfTheFormat) {
  const auto bytes = Pattern(401, 3);
  ReadItemFile(folder.Write("long.hif", bytes), ItemFormat::Hif);
  EXPECT_EQ(BytesOf(HifRecord), std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 400));
  EXPECT_EQ(ItmRecord, ItemRecord{});

  ReadItemFile(folder.Write("exact.itm", Pattern(400, 9)), ItemFormat::Itm);
  EXPECT_EQ(BytesOf(ItmRecord), Pattern(400, 9));
}

TEST_F(ItemFiles, AFailedReadChangesNothing) {
  Fill(HifRecord, 1);
  const ItemRecord before = HifRecord;
  const std::pair<std::string, std::string> cases[] = {
      {folder.Write("short.hif", Pattern(399, 5)), "Read beyond end of file"},
      {folder.Write("empty.hif", {}), "Read beyond end of file"},
      {folder.File("missing.hif"), "File not found"},
      {folder.File("no-such-folder/x.hif"), "Invalid filename"},
      {"", "Invalid filename"},
      {folder.Path(), "File access denied"},
#ifdef _WIN32
      {"NUL", "File access denied"},
      {"\\\\.\\C:", "File access denied"},
#else
      {"/dev/null", "File access denied"},
#endif
      {folder.Write("plain.txt", {}) + "/x.hif", "Invalid filename"},
  };
  for (const auto& [path, text] : cases) {
    EXPECT_EQ(ErrorOf([&] { ReadItemFile(path, ItemFormat::Hif); }), text) << path;
    EXPECT_EQ(HifRecord, before) << path;
  }
}

TEST_F(ItemFiles, RecordsAsValuesLeaveTheTwoRecordsAlone) {
  const std::string path = folder.File("value.itm");
  WriteRecordFile(path, RecordOfPattern(21));
  EXPECT_EQ(TempFolder::Read(path), Pattern(400, 21));
  EXPECT_EQ(ReadRecordFile(path), RecordOfPattern(21));
  EXPECT_EQ(HifRecord, ItemRecord{});
  EXPECT_EQ(ItmRecord, ItemRecord{});
  EXPECT_EQ(ErrorOf([&] { ReadRecordFile(folder.Write("short.itm", Pattern(10, 1))); }), "Read beyond end of file");
}

TEST_F(ItemFiles, WritesExactlyTheRecord) {
  Fill(ItmRecord, 11);
  const std::string path = folder.File("new.itm");
  WriteItemFile(path, ItemFormat::Itm);
  EXPECT_EQ(TempFolder::Read(path), BytesOf(ItmRecord));

  // The record is written as it is, whatever the name says.
  Fill(HifRecord, 12);
  WriteItemFile(path, ItemFormat::Hif);
  EXPECT_EQ(TempFolder::Read(path), BytesOf(HifRecord));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"new.itm"});
}

}  // namespace
