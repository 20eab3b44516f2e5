// Saving keeps what a file is: only regular files are replaced, hard links, owners, permissions and
// attributes survive, files in folders that take no new file are still saved, and no failure or kill
// half-way through loses the old bytes or leaves a file behind.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>

#include <csignal>
#include <filesystem>
#include <iterator>

#include "files/file_descriptor.h"
#include "files/file_start.h"
#include "files/whole_file_write.h"
#include "refused_calls.h"
#include "state_home.h"
#include "support/deadline.h"
#include "support/error_text.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"
#include "support/unprivileged.h"

using namespace kelvorn;

namespace {

// Makes a write past `bytes` fail with EFBIG, as a full disk would, without killing the process.
void LimitFileSize(rlim_t bytes) {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{bytes, bytes};
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

const std::string fileTooLarge = "I/O error " + std::to_string(EFBIG);

class SafeSaving : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::permissions(folder.Path(), std::filesystem::perms(0755)); }
  TempFolder folder;
};

// As root the device is a private node made with mknod, which the old save would have replaced with
// a regular file; a user may make no device node and gets a link to /dev/null instead. Every save
// runs under a deadline, as opening a FIFO could block.
TEST_F(SafeSaving, AnythingButARegularFileIsRefusedAndStaysWhatItWas) {
  ASSERT_EQ(::mkfifo(folder.File("pipe.hif").c_str(), 0666), 0);
  std::filesystem::create_symlink("pipe.hif", folder.File("to-pipe.hif"));
  const bool privateNode = ::mknod(folder.File("null.hif").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
  if (!privateNode) std::filesystem::create_symlink("/dev/null", folder.File("null.hif"));
  const std::string device = privateNode ? folder.File("null.hif") : "/dev/null";

  for (const char* name : {"pipe.hif", "to-pipe.hif", "null.hif"}) {
    EXPECT_EQ(
        RunWithin(
            5, [&] { return ErrorOf([&] { WriteWholeFile(name, PatternText(400, 1)); }) == "File access denied"; },
            folder.Path()),
        0)
        << name;
  }
  EXPECT_TRUE(S_ISFIFO(StatusOf(folder.File("pipe.hif")).st_mode));
  EXPECT_TRUE(S_ISCHR(StatusOf(device).st_mode));
  EXPECT_EQ(StatusOf(device).st_rdev, makedev(1, 3));
  EXPECT_EQ(folder.Names().size(), 3u);
}

TEST_F(SafeSaving, BothNamesOfAHardLinkShowTheNewBytes) {
  const std::string first = folder.Write("first.hif", Pattern(400, 1));
  const std::string second = folder.File("second.hif");
  std::filesystem::create_hard_link(first, second);
  const ino_t inode = StatusOf(first).st_ino;

  WriteWholeFile(first, PatternText(400, 2));
  EXPECT_EQ(TempFolder::Read(first), Pattern(400, 2));
  EXPECT_EQ(TempFolder::Read(second), Pattern(400, 2));
  EXPECT_EQ(StatusOf(second).st_ino, inode);
  EXPECT_EQ(StatusOf(second).st_nlink, 2u);
  EXPECT_EQ(folder.Names().size(), 2u);
}

// The old file is shorter than the new bytes, so the write stops beyond its end: the copy beside it is
// made, the rewrite fails, and the old bytes and length come back from the copy.
TEST_F(SafeSaving, AHardLinkedFileWhoseRewriteFailsGetsItsOldBytesBack) {
  const std::string first = folder.Write("first.hif", Pattern(300, 1));
  std::filesystem::create_hard_link(first, folder.File("second.hif"));
  EXPECT_EQ(RunInChild([&] {
              LimitFileSize(350);
              return ErrorOf([&] { WriteWholeFile(first, PatternText(400, 2)); }) == fileTooLarge;
            }),
            0);
  EXPECT_EQ(TempFolder::Read(first), Pattern(300, 1));
  EXPECT_EQ(TempFolder::Read(folder.File("second.hif")), Pattern(300, 1));
  EXPECT_EQ(folder.Names().size(), 2u);
}

// When even putting the old bytes back fails (here the step that gives the file its old length),
// their copy stays beside the file, and the message says where.
TEST_F(SafeSaving, TheCopyOfTheOldBytesStaysWhenTheyCannotBePutBackAndIsNamed) {
  const std::string first = folder.Write("first.hif", Pattern(300, 1));
  std::filesystem::create_hard_link(first, folder.File("second.hif"));
  const std::string copyPrefix = folder.File(".first.hif.kelvorn-old-");
  const std::string message = fileTooLarge + "; the old contents are kept in " + copyPrefix;
  EXPECT_EQ(RunInChild([&] {
              LimitFileSize(350);
              if (!RefuseCall(SYS_ftruncate, 1, ~0u, EIO)) return false;
              const std::string text = ErrorOf([&] { WriteWholeFile(first, PatternText(400, 2)); });
              return text.size() == message.size() + 6 && text.rfind(message, 0) == 0;
            }),
            0);
  std::vector<std::string> copies;
  for (const std::string& name : folder.Names()) {
    if (name.rfind(".first.hif.kelvorn-old-", 0) == 0) copies.push_back(name);
  }
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(TempFolder::Read(folder.File(copies.front())), Pattern(300, 1));
}

// Set-user-ID and set-group-ID must not pass to bytes their owner never saw, nor file capabilities;
// the rest of the mode and the user's attributes stay. Run by a user, this is the user's own file.
TEST_F(SafeSaving, AReplacedFileKeepsItsModeLessPrivilegesAndItsAttributes) {
  const std::string path = folder.Write("kept.hif", Pattern(400, 1));
  ::chmod(path.c_str(), 06751);
  const bool attributes = ::setxattr(path.c_str(), "user.kelvorn", "kept", 4, 0) == 0;
  const ino_t inode = StatusOf(path).st_ino;

  WriteWholeFile(path, PatternText(400, 2));
  EXPECT_EQ(TempFolder::Read(path), Pattern(400, 2));
  EXPECT_NE(StatusOf(path).st_ino, inode) << "a file with one name is replaced, not rewritten";
  EXPECT_EQ(ModeOf(path), 0751u);
  if (!attributes) GTEST_SKIP() << "the test folder's file system holds no user attributes; only the mode was checked";
  char value[8] = {};
  EXPECT_EQ(::getxattr(path.c_str(), "user.kelvorn", value, sizeof value), 4);
  EXPECT_STREQ(value, "kept");
}

// Only root can give a file to another user, so only root can meet this case.
TEST_F(SafeSaving, AnotherUsersFileSavedByRootKeepsItsOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can save a file of another user";
  const std::string path = folder.Write("theirs.hif", Pattern(400, 1));
  ASSERT_EQ(::chown(path.c_str(), nobodyUser.uid, nobodyUser.gid), 0);
  ::chmod(path.c_str(), 04600);
  // A file capability that raises nothing: version 2, effective, no permitted or inheritable bits.
  const std::uint32_t capability[5] = {0x02000001, 0, 0, 0, 0};
  const bool capabilities = ::setxattr(path.c_str(), "security.capability", capability, sizeof capability, 0) == 0;

  WriteWholeFile(path, PatternText(400, 2));
  EXPECT_EQ(StatusOf(path).st_uid, nobodyUser.uid);
  EXPECT_EQ(StatusOf(path).st_gid, nobodyUser.gid);
  EXPECT_EQ(ModeOf(path), 0600u);
  if (capabilities) {
    EXPECT_LT(::getxattr(path.c_str(), "security.capability", nullptr, 0), 0);
  }
  // Its owner can still read it.
  EXPECT_EQ(RunUnprivileged(folder.Path(), [] { return ReadFileStart("theirs.hif", 400) == PatternText(400, 2); }), 0);
}

// The folder takes no new file, so the file is rewritten in place, its old bytes kept in the state
// folder meanwhile; a failure half-way puts them back. The saver is `nobody` as root, else the user,
// whom the closed folder stops alike.
TEST_F(SafeSaving, AWritableFileInAClosedFolderIsRewrittenInPlace) {
  const StateHome state;
  const std::string closed = folder.File("closed");
  std::filesystem::create_directory(closed);
  const std::string path = folder.Write("closed/x.hif", Pattern(400, 1));
  ::chmod(path.c_str(), 0666);
  std::filesystem::permissions(closed, std::filesystem::perms(0555));

  EXPECT_EQ(RunUnprivileged(folder.Path(),
                            [&] {
                              state.UseAsThisUser();
                              WriteWholeFile("closed/x.hif", PatternText(400, 2));
                              return ReadFileStart("closed/x.hif", 400) == PatternText(400, 2);
                            }),
            0);
  EXPECT_EQ(RunUnprivileged(folder.Path(),
                            [&] {
                              state.UseAsThisUser();
                              // Room for the copy of the old 400 bytes, not for the new ones.
                              LimitFileSize(450);
                              return ErrorOf([] { WriteWholeFile("closed/x.hif", PatternText(500, 3)); }) ==
                                     fileTooLarge;
                            }),
            0);
  EXPECT_EQ(TempFolder::Read(path), Pattern(400, 2));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(closed), {}), 1);
  const uid_t saver = ::geteuid() == 0 ? nobodyUser.uid : ::geteuid();
  EXPECT_EQ(state.KeptBy(saver), std::vector<std::string>{}) << "no copy outlives a save that put its bytes back";
}

// In a sticky folder no one may rename over another user's file, though they may write it. A user
// cannot make a file of another user, so only root can set this case up.
TEST_F(SafeSaving, AnotherUsersWritableFileInAStickyFolderIsRewrittenInPlace) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can make a file of another user to save";
  const std::string sticky = folder.File("sticky");
  std::filesystem::create_directory(sticky);
  std::filesystem::permissions(sticky, std::filesystem::perms(01777));
  const std::string path = folder.Write("sticky/x.hif", Pattern(400, 1));
  ::chmod(path.c_str(), 0666);

  EXPECT_EQ(RunUnprivileged(folder.Path(),
                            [] {
                              WriteWholeFile("sticky/x.hif", PatternText(400, 2));
                              return ReadFileStart("sticky/x.hif", 400) == PatternText(400, 2);
                            }),
            0);
  EXPECT_EQ(StatusOf(path).st_uid, 0u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(sticky), {}), 1);
}

bool TakesUnnamedFiles(const std::string& folder) {
  return FileDescriptor(::open(folder.c_str(), O_TMPFILE | O_RDWR, 0600)).IsOpen();
}

// Exceeding the file size limit with SIGXFSZ at its default kills the saver in the middle of
// writing the new bytes, before any cleanup can run.
TEST_F(SafeSaving, ASaveKilledHalfWayLeavesNothingBehind) {
  if (!TakesUnnamedFiles(folder.Path())) GTEST_SKIP() << "the test folder's file system takes no unnamed files";
  const std::string path = folder.Write("old.hif", Pattern(400, 1));
  EXPECT_EQ(RunInChild([&] {
              const rlimit limit{100, 100};
              ::setrlimit(RLIMIT_FSIZE, &limit);
              WriteWholeFile(path, PatternText(400, 2));
              return true;
            }),
            3);
  EXPECT_EQ(TempFolder::Read(path), Pattern(400, 1));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"old.hif"});
}

// Where the file system refuses unnamed files, or the kernel lets no unnamed file be named, the
// new bytes go to a named file beside the target, which is gone again after a failure.
TEST_F(SafeSaving, WithoutUnnamedFilesANamedOneIsUsedAndRemovedAfterAFailure) {
  struct Refusal {
    const char* what;
    int call;
    int argument;
    std::uint32_t flags;
    int error;
  };
  const Refusal refusals[] = {
      {"no unnamed files", SYS_openat, 2, O_TMPFILE & ~O_DIRECTORY, EOPNOTSUPP},
      {"no naming through the descriptor", SYS_linkat, 4, AT_EMPTY_PATH, ENOENT},
      {"no naming at all", SYS_linkat, 4, AT_EMPTY_PATH | AT_SYMLINK_FOLLOW, ENOENT},
  };
  const std::string path = folder.Write("old.hif", Pattern(400, 1));
  for (const Refusal& refusal : refusals) {
    EXPECT_EQ(RunInChild([&] {
                if (!RefuseCall(refusal.call, refusal.argument, refusal.flags, refusal.error)) return false;
                WriteWholeFile(path, PatternText(400, 2));
                if (ReadFileStart(path, 400) != PatternText(400, 2)) return false;
                LimitFileSize(100);
                return ErrorOf([&] { WriteWholeFile(path, PatternText(400, 3)); }) == fileTooLarge;
              }),
              0)
        << refusal.what;
    EXPECT_EQ(TempFolder::Read(path), Pattern(400, 2)) << refusal.what;
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"old.hif"}) << refusal.what;
  }
}

}  // namespace
