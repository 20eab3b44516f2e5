#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "support/deadline.h"
#include "support/error_text.h"
#include "support/temp_folder.h"
#include "support/unprivileged.h"
#include "item_bytes.h"
#include "files/file_errors.h"
#include "files/whole_file_write.h"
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

// Pictures and other files the editor saves go the same safe way as item files, at any size: a new
// file replaces a file with one name, and a file with two names is rewritten and cut to the new size.
TEST_F(ItemFiles, WholeFilesOfAnySizeAreWrittenAsItemFilesAre) {
  const auto text = [](const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); };
  const std::string path = folder.File("card.png");
  WriteWholeFile(path, text(Pattern(1000, 4)));
  EXPECT_EQ(TempFolder::Read(path), Pattern(1000, 4));

  const std::string secondName = folder.File("shared.png");
  ASSERT_EQ(::link(path.c_str(), secondName.c_str()), 0);
  WriteWholeFile(path, text(Pattern(10, 7)));
  EXPECT_EQ(TempFolder::Read(path), Pattern(10, 7));
  EXPECT_EQ(TempFolder::Read(secondName), Pattern(10, 7));
  EXPECT_EQ(ErrorOf([&] { WriteWholeFile(folder.File("no-such-folder/card.png"), "x"); }), "Invalid filename");
}

// A FIFO would block its reader until a writer came, a device can feed it for ever; the reads run
// in a child process that is killed after five seconds, so that a read that blocks fails the test.
TEST_F(ItemFiles, OnlyARegularFileIsReadAndAnythingElseIsRefusedAtOnce) {
  ASSERT_EQ(::mkfifo(folder.File("pipe.hif").c_str(), 0666), 0);
  std::filesystem::create_symlink("/dev/zero", folder.File("zero.hif"));
  std::filesystem::create_symlink("pipe.hif", folder.File("to-pipe.hif"));
  Fill(HifRecord, 3);
  const ItemRecord before = HifRecord;
  for (const char* name : {"pipe.hif", "zero.hif", "to-pipe.hif", "/dev/null"}) {
    EXPECT_EQ(RunWithin(5,
                        [&] {
                          return ErrorOf([&] { ReadItemFile(name, ItemFormat::Hif); }) == "File access denied" &&
                                 HifRecord == before;
                        },
                        folder.Path()),
              0)
        << name << " (3: the read blocked and was killed)";
  }
}

TEST_F(ItemFiles, ReadingNeedsOnlyReadAccess) {
  std::filesystem::permissions(folder.Path(), std::filesystem::perms(0755));
  ::chmod(folder.Write("cd.hif", Pattern(400, 2)).c_str(), 0444);
  ::chmod(folder.Write("locked.hif", Pattern(400, 4)).c_str(), 0200);

  EXPECT_EQ(RunUnprivileged(folder.Path(), [&] {
              ReadItemFile("cd.hif", ItemFormat::Hif);
              return BytesOf(HifRecord) == Pattern(400, 2) &&
                     ErrorOf([&] { ReadItemFile("locked.hif", ItemFormat::Itm); }) == "File access denied" &&
                     ItmRecord == ItemRecord{};
            }),
            0);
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

TEST_F(ItemFiles, ANewFileGetsTheUsualPermissionsAndAnExistingOneKeepsItsOwn) {
  const mode_t previous = ::umask(022);
  WriteItemFile(folder.File("new.hif"), ItemFormat::Hif);
  ::umask(previous);
  EXPECT_EQ(ModeOf(folder.File("new.hif")), 0644u);

  const std::string kept = folder.Write("kept.hif", Pattern(400, 1));
  ::chmod(kept.c_str(), 0640);
  WriteItemFile(kept, ItemFormat::Hif);
  EXPECT_EQ(ModeOf(kept), 0640u);
  EXPECT_EQ(TempFolder::Read(kept), BytesOf(HifRecord));
}

TEST_F(ItemFiles, ASymbolicLinkStaysAndItsTargetIsReplaced) {
  const std::string target = folder.Write("real.hif", Pattern(400, 1));
  std::filesystem::create_symlink("real.hif", folder.File("link.hif"));
  Fill(HifRecord, 77);
  WriteItemFile(folder.File("link.hif"), ItemFormat::Hif);
  EXPECT_TRUE(std::filesystem::is_symlink(folder.File("link.hif")));
  EXPECT_EQ(TempFolder::Read(target), BytesOf(HifRecord));
}

TEST_F(ItemFiles, TargetsThatMayNotBeWrittenAreRefusedAndKept) {
  std::filesystem::permissions(folder.Path(), std::filesystem::perms(0777));
  const std::string readOnly = folder.Write("cd.hif", Pattern(400, 2));
  ::chmod(readOnly.c_str(), 0444);
  const std::string closedFolder = folder.File("closed");
  std::filesystem::create_directory(closedFolder);
  std::filesystem::permissions(closedFolder, std::filesystem::perms(0555));
  const std::string aFolder = folder.File("folder.hif");
  std::filesystem::create_directory(aFolder);
  Fill(HifRecord, 99);

  EXPECT_EQ(RunUnprivileged(folder.Path(), [&] {
              return ErrorOf([&] { WriteItemFile("cd.hif", ItemFormat::Hif); }) == "File access denied" &&
                     ErrorOf([&] { WriteItemFile("closed/x.hif", ItemFormat::Hif); }) == "File access denied" &&
                     ErrorOf([&] { WriteItemFile("folder.hif", ItemFormat::Hif); }) == "File access denied";
            }),
            0);
  EXPECT_EQ(TempFolder::Read(readOnly), Pattern(400, 2));
  EXPECT_TRUE(std::filesystem::is_directory(aFolder));
  EXPECT_EQ(folder.Names().size(), 3u);
  EXPECT_TRUE(std::filesystem::is_empty(closedFolder));
}

TEST_F(ItemFiles, BadNamesAreReported) {
  EXPECT_EQ(ErrorOf([&] { WriteItemFile(folder.File("no-such-folder/x.hif"), ItemFormat::Hif); }),
            "Invalid filename");
  EXPECT_EQ(ErrorOf([&] { WriteItemFile("", ItemFormat::Hif); }), "Invalid filename");
}

// The new file beside the target and every other step are named relative to the target's folder,
// so a path that can be opened can be saved, even when the folder's own path and a hidden name in it
// would be longer than the system's limit on paths.
TEST_F(ItemFiles, APathCloseToTheLimitIsSavedAndLoaded) {
  constexpr std::size_t pathLength = 4090;
  const std::string name = "x.hif";
  std::string deep = folder.Path();
  while (pathLength - name.size() - deep.size() > 202) deep += "/" + std::string(200, 'd');
  deep += "/" + std::string(pathLength - name.size() - deep.size() - 2, 'e');
  std::filesystem::create_directories(deep);
  const std::string path = deep + "/" + name;
  ASSERT_EQ(path.size(), pathLength);

  WriteRecordFile(path, RecordOfPattern(1));
  WriteRecordFile(path, RecordOfPattern(2));
  EXPECT_EQ(ReadRecordFile(path), RecordOfPattern(2));
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(deep)) names.push_back(entry.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{name});
}

TEST_F(ItemFiles, AWriteFailingHalfWayLeavesTheOldFileAndNoTemporaryFile) {
  const std::string existing = folder.Write("old.hif", Pattern(400, 5));
  Fill(HifRecord, 6);
  EXPECT_EQ(RunInChild([&] {
              std::signal(SIGXFSZ, SIG_IGN);
              const rlimit limit{100, 100};
              ::setrlimit(RLIMIT_FSIZE, &limit);
              return ErrorOf([&] { WriteItemFile(existing, ItemFormat::Hif); }) ==
                     "I/O error " + std::to_string(EFBIG);
            }),
            0);
  EXPECT_EQ(TempFolder::Read(existing), Pattern(400, 5));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"old.hif"});
}

TEST_F(ItemFiles, AFullDiskIsReportedAndTheOldFileKept) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting a tiny file system needs root";
  const std::string disk = folder.File("disk");
  std::filesystem::create_directory(disk);
  if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=4k") != 0) GTEST_SKIP() << "tmpfs cannot be mounted here";
  const std::string existing = disk + "/old.hif";
  {
    std::ofstream(existing, std::ios::binary).write(reinterpret_cast<const char*>(Pattern(400, 8).data()), 400);
    // Fill the rest of the disk so that the new copy cannot be written.
    std::ofstream filler(disk + "/filler", std::ios::binary);
    const std::vector<char> block(512, 'f');
    for (int i = 0; i < 64 && filler; ++i) filler.write(block.data(), block.size());
  }
  const std::string text = ErrorOf([&] { WriteItemFile(existing, ItemFormat::Hif); });
  const auto oldBytes = TempFolder::Read(existing);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(disk)) names.push_back(entry.path().filename());
  ::umount(disk.c_str());
  EXPECT_EQ(text, "Disk full");
  EXPECT_EQ(oldBytes, Pattern(400, 8));
  EXPECT_EQ(names.size(), 2u);
}

TEST(FileErrorTexts, FollowTheErrorNumber) {
  TempFolder folder;
  const std::pair<int, std::string> cases[] = {
      {ENOTDIR, "Invalid filename"},   {ENAMETOOLONG, "Invalid filename"}, {EMFILE, "Too many open files"},
      {ENFILE, "Too many open files"}, {EACCES, "File access denied"},     {EPERM, "File access denied"},
      {EROFS, "File access denied"},   {EISDIR, "File access denied"},     {ETXTBSY, "File access denied"},
      {ENOSPC, "Disk full"},           {EDQUOT, "Disk full"},              {EIO, "I/O error 5"},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(FileError(number, folder.File("x")).what(), text) << number;
  EXPECT_STREQ(FileError(ENOENT, folder.File("x")).what(), "File not found");
  EXPECT_STREQ(FileError(ENOENT, folder.File("gone/x")).what(), "Invalid filename");
}

}  // namespace
