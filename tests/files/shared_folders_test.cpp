// Saving in folders that others may write, and through links: a save refuses what the kernel's own
// protections would refuse an open() of the same path, follows links as the kernel does, and never
// writes into the kernel's interfaces.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "files/file_descriptor.h"
#include "files/file_start.h"
#include "files/whole_file_write.h"
#include "kernel_setting.h"
#include "support/error_text.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"
#include "support/unprivileged.h"

using namespace kelvorn;

namespace {

// A folder such as /tmp: sticky, writable by all, owned by root. In it, the attacker (the second
// user) has planted a link to a file of the victim's, a link to where the attacker wants a file
// made, and a file of its own that everyone may write. The victim is root, and the first user.
class SharedFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!CanBecomeOtherUsers()) GTEST_SKIP() << cannotBecomeOtherUsers;
    if (!protections.InForce()) {
      GTEST_SKIP() << "the kernel's protections of shared folders are off and may not be set here";
    }
    std::filesystem::permissions(folder.Path(), std::filesystem::perms(0755));
    std::filesystem::create_directory(folder.File("shared"));
    std::filesystem::permissions(folder.File("shared"), std::filesystem::perms(01777));
  }

  // The victim's own folder, with a file in it that the attacker's link leads to.
  std::string VictimFolder(const TestUser* victim) {
    const std::string home = folder.File(victim ? "first" : "root");
    std::filesystem::create_directory(home);
    folder.Write((victim ? "first" : "root") + std::string("/own.hif"), Pattern(400, 1));
    if (victim) {
      ::chown(home.c_str(), victim->uid, victim->gid);
      ::chown((home + "/own.hif").c_str(), victim->uid, victim->gid);
    }
    return home;
  }

  // What the attacker plants in the shared folder, as the attacker.
  void Plant(const std::string& home) {
    ASSERT_EQ(RunAs(secondUser, folder.Path(),
                    [&] {
                      std::filesystem::create_symlink(home + "/own.hif", "shared/out.itm");
                      std::filesystem::create_symlink(home + "/planted.hif", "shared/dangling.itm");
                      std::ofstream("shared/report.hif") << "the attacker's";
                      return ::chmod("shared/report.hif", 0666) == 0;
                    }),
              0);
  }

  // Runs `check` as the victim: the first user, or root for none.
  int AsVictim(const TestUser* victim, const std::function<bool()>& check) {
    return victim ? RunAs(*victim, folder.Path(), check) : RunInChild(check, false, folder.Path());
  }

  RaisedKernelSettings protections{{{"/proc/sys/fs/protected_symlinks", 1}, {"/proc/sys/fs/protected_regular", 1}}};
  TempFolder folder;
};

TEST_F(SharedFolder, ASaveRefusesTheOtherUsersLinksAndFilesAsTheKernelDoes) {
  for (const TestUser* victim : {static_cast<const TestUser*>(nullptr), &firstUser}) {
    const std::string home = VictimFolder(victim);
    Plant(home);
    const std::string who = victim ? "the first user" : "root";
    EXPECT_EQ(AsVictim(victim,
                       [] {
                         // The kernel itself refuses these opens, which is what the save must match.
                         const bool kernelRefuses =
                             !FileDescriptor(::open("shared/out.itm", O_RDONLY)).IsOpen() && errno == EACCES &&
                             !FileDescriptor(::open("shared/report.hif", O_WRONLY | O_CREAT, 0644)).IsOpen() &&
                             errno == EACCES;
                         bool refused = true;
                         for (const char* name : {"shared/out.itm", "shared/dangling.itm", "shared/report.hif"}) {
                           refused = refused && ErrorOf([&] { WriteWholeFile(name, PatternText(400, 2)); }) ==
                                                    "File access denied";
                         }
                         return kernelRefuses && refused;
                       }),
              0)
        << who;
    EXPECT_EQ(TempFolder::Read(home + "/own.hif"), Pattern(400, 1)) << who;
    EXPECT_FALSE(std::filesystem::exists(home + "/planted.hif")) << who;
    EXPECT_EQ(ReadFileStart(folder.File("shared/report.hif"), 14), "the attacker's") << who;
    EXPECT_EQ(StatusOf(folder.File("shared/report.hif")).st_uid, secondUser.uid) << who;
    std::filesystem::remove_all(folder.File("shared"));
    std::filesystem::create_directory(folder.File("shared"));
    std::filesystem::permissions(folder.File("shared"), std::filesystem::perms(01777));
  }
}

// The victim's own links and files in the shared folder are saved as before, and so is a file of
// the folder's owner.
TEST_F(SharedFolder, OwnLinksAndFilesAreSaved) {
  const std::string home = VictimFolder(&firstUser);
  folder.Write("shared/roots.hif", Pattern(400, 5));
  ::chmod(folder.File("shared/roots.hif").c_str(), 0666);
  EXPECT_EQ(RunAs(firstUser, folder.Path(),
                  [&] {
                    std::filesystem::create_symlink(home + "/own.hif", "shared/mine.itm");
                    WriteWholeFile("shared/mine.itm", PatternText(400, 3));
                    WriteWholeFile("shared/new.hif", PatternText(400, 4));
                    WriteWholeFile("shared/new.hif", PatternText(400, 6));
                    WriteWholeFile("shared/roots.hif", PatternText(400, 7));
                    return true;
                  }),
            0);
  EXPECT_EQ(TempFolder::Read(home + "/own.hif"), Pattern(400, 3));
  EXPECT_TRUE(std::filesystem::is_symlink(folder.File("shared/mine.itm")));
  EXPECT_EQ(TempFolder::Read(folder.File("shared/new.hif")), Pattern(400, 6));
  EXPECT_EQ(TempFolder::Read(folder.File("shared/roots.hif")), Pattern(400, 7));
}

// The kernel's protection holds for a link at the end of a path only: a link of another user's in
// the middle of one is followed, by the kernel and by a save alike.
TEST_F(SharedFolder, ALinkInTheMiddleOfAPathIsFollowedAsTheKernelFollowsIt) {
  const std::string home = VictimFolder(&firstUser);
  ASSERT_EQ(RunAs(secondUser, folder.Path(),
                  [&] {
                    std::filesystem::create_directory_symlink(home, "shared/to-first");
                    return true;
                  }),
            0);
  EXPECT_EQ(RunAs(firstUser, folder.Path(),
                  [] {
                    const bool kernelFollows = FileDescriptor(::open("shared/to-first/own.hif", O_WRONLY)).IsOpen();
                    return kernelFollows && ErrorOf([] {
                                              WriteWholeFile("shared/to-first/own.hif", PatternText(400, 3));
                                            }) == "(no error)";
                  }),
            0);
  EXPECT_EQ(TempFolder::Read(home + "/own.hif"), Pattern(400, 3));
}

// Where the setting of the protection of files cannot be read, it counts as its strictest: in a
// sticky folder that its group may write, a file of another user is refused, as the kernel at that
// setting refuses it.
TEST_F(SharedFolder, AnUnreadableProtectionSettingCountsAsItsStrictest) {
  const std::string shared = folder.File("group");
  std::filesystem::create_directory(shared);
  ASSERT_EQ(::chown(shared.c_str(), 0, firstUser.gid), 0);
  std::filesystem::permissions(shared, std::filesystem::perms(01770));
  const std::string path = folder.Write("group/other.hif", Pattern(400, 1));
  ASSERT_EQ(::chown(path.c_str(), secondUser.uid, secondUser.gid), 0);
  ::chmod(path.c_str(), 0666);
  const std::string hidden = folder.Write("unreadable", Pattern(2, 1));
  ::chmod(hidden.c_str(), 0);
  const int outcome = RunInChild(
      [&] {
        // The setting, for this process only, becomes a file the saver may not read.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount(hidden.c_str(), "/proc/sys/fs/protected_regular", nullptr, MS_BIND, nullptr) != 0) {
          ::_exit(3);
        }
        if (::setgroups(0, nullptr) != 0 || ::setresgid(firstUser.gid, firstUser.gid, firstUser.gid) != 0 ||
            ::setresuid(firstUser.uid, firstUser.uid, firstUser.uid) != 0) {
          ::_exit(2);
        }
        return ErrorOf([] { WriteWholeFile("group/other.hif", PatternText(400, 2)); }) == "File access denied";
      },
      false, folder.Path());
  if (outcome == 3) GTEST_SKIP() << "this machine lets no test mount over a kernel setting";
  EXPECT_EQ(outcome, 0);
  EXPECT_EQ(TempFolder::Read(path), Pattern(400, 1));
}

// Files of /proc take writes as commands (here the name of the process that writes); a save never
// gives them one, through a link or by their own path. The saves run in a child process, whose name
// is what would change.
TEST(KernelInterfaces, AreNeverSavedOver) {
  TempFolder folder;
  std::filesystem::create_symlink("/proc/self/comm", folder.File("name.hif"));
  EXPECT_EQ(RunInChild([&] {
              std::ifstream before("/proc/self/comm");
              std::string name;
              std::getline(before, name);
              const bool refused =
                  ErrorOf([&] { WriteWholeFile(folder.File("name.hif"), "renamed"); }) == "File access denied" &&
                  ErrorOf([&] { WriteWholeFile("/proc/self/comm", "renamed"); }) == "File access denied";
              std::ifstream after("/proc/self/comm");
              std::string unchanged;
              std::getline(after, unchanged);
              return refused && unchanged == name;
            }),
            0);
}

}  // namespace
