// Writing a whole file: a new file gets the usual permissions, an existing one keeps its own, links
// stay, what may not be written is refused and kept, and a failure half-way leaves the old file.

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "files/file_start.h"
#include "files/whole_file_write.h"
#include "support/error_text.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"
#include "support/unprivileged.h"

using namespace kelvorn;

namespace {

class WholeFileWrite : public ::testing::Test {
 protected:
  TempFolder folder;
};

// Files of any size go the same safe way: a new file replaces a file with one name, and a file with
// two names is rewritten and cut to the new size.
TEST_F(WholeFileWrite, FilesOfAnySizeAreReplacedOrRewrittenAndCut) {
  const std::string path = folder.File("card.png");
  WriteWholeFile(path, PatternText(1000, 4));
  EXPECT_EQ(TempFolder::Read(path), Pattern(1000, 4));

  const std::string secondName = folder.File("shared.png");
  ASSERT_EQ(::link(path.c_str(), secondName.c_str()), 0);
  WriteWholeFile(path, PatternText(10, 7));
  EXPECT_EQ(TempFolder::Read(path), Pattern(10, 7));
  EXPECT_EQ(TempFolder::Read(secondName), Pattern(10, 7));
  EXPECT_EQ(ErrorOf([&] { WriteWholeFile(folder.File("no-such-folder/card.png"), "x"); }), "Invalid filename");
}

TEST_F(WholeFileWrite, ANewFileGetsTheUsualPermissionsAndAnExistingOneKeepsItsOwn) {
  const mode_t previous = ::umask(022);
  WriteWholeFile(folder.File("new.hif"), PatternText(400, 3));
  ::umask(previous);
  EXPECT_EQ(ModeOf(folder.File("new.hif")), 0644u);

  const std::string kept = folder.Write("kept.hif", Pattern(400, 1));
  ::chmod(kept.c_str(), 0640);
  WriteWholeFile(kept, PatternText(400, 2));
  EXPECT_EQ(ModeOf(kept), 0640u);
  EXPECT_EQ(TempFolder::Read(kept), Pattern(400, 2));
}

TEST_F(WholeFileWrite, ASymbolicLinkStaysAndItsTargetIsReplaced) {
  const std::string target = folder.Write("real.hif", Pattern(400, 1));
  std::filesystem::create_symlink("real.hif", folder.File("link.hif"));
  WriteWholeFile(folder.File("link.hif"), PatternText(400, 77));
  EXPECT_TRUE(std::filesystem::is_symlink(folder.File("link.hif")));
  EXPECT_EQ(TempFolder::Read(target), Pattern(400, 77));
}

TEST_F(WholeFileWrite, TargetsThatMayNotBeWrittenAreRefusedAndKept) {
  std::filesystem::permissions(folder.Path(), std::filesystem::perms(0777));
  const std::string readOnly = folder.Write("cd.hif", Pattern(400, 2));
  ::chmod(readOnly.c_str(), 0444);
  const std::string closedFolder = folder.File("closed");
  std::filesystem::create_directory(closedFolder);
  std::filesystem::permissions(closedFolder, std::filesystem::perms(0555));
  const std::string aFolder = folder.File("folder.hif");
  std::filesystem::create_directory(aFolder);
  const std::string bytes = PatternText(400, 99);

  EXPECT_EQ(RunUnprivileged(folder.Path(),
                            [&] {
                              return ErrorOf([&] { WriteWholeFile("cd.hif", bytes); }) == "File access denied" &&
                                     ErrorOf([&] { WriteWholeFile("closed/x.hif", bytes); }) == "File access denied" &&
                                     ErrorOf([&] { WriteWholeFile("folder.hif", bytes); }) == "File access denied";
                            }),
            0);
  EXPECT_EQ(TempFolder::Read(readOnly), Pattern(400, 2));
  EXPECT_TRUE(std::filesystem::is_directory(aFolder));
  EXPECT_EQ(folder.Names().size(), 3u);
  EXPECT_TRUE(std::filesystem::is_empty(closedFolder));
}

TEST_F(WholeFileWrite, BadNamesAreReported) {
  EXPECT_EQ(ErrorOf([&] { WriteWholeFile(folder.File("no-such-folder/x.hif"), PatternText(400, 1)); }),
            "Invalid filename");
  EXPECT_EQ(ErrorOf([&] { WriteWholeFile("", PatternText(400, 1)); }), "Invalid filename");
}

// The new file beside the target and every other step are named relative to the target's folder,
// so a path that can be opened can be saved, even when the folder's own path and a hidden name in it
// would be longer than the system's limit on paths.
TEST_F(WholeFileWrite, APathCloseToTheLimitIsSavedAndLoaded) {
  constexpr std::size_t pathLength = 4090;
  const std::string name = "x.hif";
  std::string deep = folder.Path();
  while (pathLength - name.size() - deep.size() > 202) deep += "/" + std::string(200, 'd');
  deep += "/" + std::string(pathLength - name.size() - deep.size() - 2, 'e');
  std::filesystem::create_directories(deep);
  const std::string path = deep + "/" + name;
  ASSERT_EQ(path.size(), pathLength);

  WriteWholeFile(path, PatternText(400, 1));
  WriteWholeFile(path, PatternText(400, 2));
  EXPECT_EQ(ReadFileStart(path, 400), PatternText(400, 2));
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(deep)) names.push_back(entry.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{name});
}

TEST_F(WholeFileWrite, AWriteFailingHalfWayLeavesTheOldFileAndNoTemporaryFile) {
  const std::string existing = folder.Write("old.hif", Pattern(400, 5));
  EXPECT_EQ(RunInChild([&] {
              std::signal(SIGXFSZ, SIG_IGN);
              const rlimit limit{100, 100};
              ::setrlimit(RLIMIT_FSIZE, &limit);
              return ErrorOf([&] { WriteWholeFile(existing, PatternText(400, 6)); }) ==
                     "I/O error " + std::to_string(EFBIG);
            }),
            0);
  EXPECT_EQ(TempFolder::Read(existing), Pattern(400, 5));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"old.hif"});
}

TEST_F(WholeFileWrite, AFullDiskIsReportedAndTheOldFileKept) {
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
  const std::string text = ErrorOf([&] { WriteWholeFile(existing, PatternText(400, 9)); });
  const auto oldBytes = TempFolder::Read(existing);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(disk)) names.push_back(entry.path().filename());
  ::umount(disk.c_str());
  EXPECT_EQ(text, "Disk full");
  EXPECT_EQ(oldBytes, Pattern(400, 8));
  EXPECT_EQ(names.size(), 2u);
}

}  // namespace
