// A saved file stays what it was: its access list exactly, whatever its folder gives new files; its
// owner, group and attributes, by rewriting it in place where a new file cannot be given them; and
// the flags its user set.

#include <acl/libacl.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/acl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <filesystem>

#include "files/file_descriptor.h"
#include "files/file_start.h"
#include "files/whole_file_write.h"
#include "refused_calls.h"
#include "support/error_text.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"
#include "support/unprivileged.h"

using namespace kelvorn;

namespace {

// The access list of a file as text, "" when it has none beyond its mode.
std::string AccessList(const std::string& path) {
  if (acl_extended_file(path.c_str()) != 1) return "";
  const acl_t list = acl_get_file(path.c_str(), ACL_TYPE_ACCESS);
  char* text = acl_to_any_text(list, nullptr, ',', TEXT_NUMERIC_IDS);
  const std::string shown = text;
  acl_free(text);
  acl_free(list);
  return shown;
}

bool SetAccessList(const std::string& path, acl_type_t type, const char* text) {
  const acl_t list = acl_from_text(text);
  const bool set = list != nullptr && acl_set_file(path.c_str(), type, list) == 0;
  acl_free(list);
  return set;
}

// The user that saves in these tests: root, and the first user in a child where the tests run as
// root; where they run as a user, that user.
struct Saver {
  const char* what;
  const TestUser* user;  // none: the test process itself
};

std::vector<Saver> Savers() {
  if (!CanBecomeOtherUsers()) return {{"the user", nullptr}};
  return {{"root", nullptr}, {"the first user", &firstUser}};
}

int RunAsSaver(const Saver& saver, const std::string& folder, const std::function<bool()>& check) {
  return saver.user ? RunAs(*saver.user, folder, check) : RunInChild(check, false, folder);
}

class Identity : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::permissions(folder.Path(), std::filesystem::perms(0755)); }

  // A folder of the saver's own, with a file in it.
  std::string FolderFor(const Saver& saver, const std::string& name) {
    const std::string path = folder.File(name);
    std::filesystem::create_directory(path);
    if (saver.user) ::chown(path.c_str(), saver.user->uid, saver.user->gid);
    return path;
  }
  std::string FileFor(const Saver& saver, const std::string& path, mode_t mode) {
    std::ofstream(path, std::ios::binary) << PatternText(400, 1);
    if (saver.user) ::chown(path.c_str(), saver.user->uid, saver.user->gid);
    ::chmod(path.c_str(), mode);
    return path;
  }

  TempFolder folder;
};

// The folder gives new files an entry for another user, who may write them; the saved file had no
// access list and has none after, and one that had a list has exactly it.
TEST_F(Identity, ASavedFileHasExactlyItsOwnAccessListWhateverItsFolderGives) {
  constexpr char folderDefault[] = "u::rwx,u:3970002:rwx,g::r-x,m::rwx,o::---";
  constexpr char ownList[] = "u::rw-,u:3970001:r--,g::rw-,m::rw-,o::---";
  for (const Saver& saver : Savers()) {
    const std::string shared = FolderFor(saver, std::string("acl-") + saver.what);
    const std::string plain = FileFor(saver, shared + "/plain.hif", 0664);
    const std::string listed = FileFor(saver, shared + "/listed.hif", 0600);
    ASSERT_TRUE(SetAccessList(listed, ACL_TYPE_ACCESS, ownList));
    if (!SetAccessList(shared, ACL_TYPE_DEFAULT, folderDefault)) {
      GTEST_SKIP() << "the test folder's file system keeps no access lists";
    }
    const std::string expected = AccessList(listed);

    EXPECT_EQ(RunAsSaver(saver, shared,
                         [] {
                           WriteWholeFile("plain.hif", PatternText(400, 2));
                           WriteWholeFile("listed.hif", PatternText(400, 2));
                           return true;
                         }),
              0)
        << saver.what;
    EXPECT_EQ(AccessList(plain), "") << saver.what;
    EXPECT_EQ(ModeOf(plain), 0664u) << saver.what;
    EXPECT_EQ(AccessList(listed), expected) << saver.what;
    EXPECT_EQ(TempFolder::Read(listed), Pattern(400, 2)) << saver.what;
    if (CanBecomeOtherUsers()) {
      EXPECT_EQ(RunAs(secondUser, shared, [] { return !FileDescriptor(::open("plain.hif", O_WRONLY)).IsOpen(); }), 0)
          << "the user the folder's list names may not write the file saved by " << saver.what;
    }
  }
}

// The second user may write the first user's file (by an entry of its access list) and its
// folder; a new file of the second user's cannot be given to the first, so the file is rewritten
// in place and stays the first user's, whose group can still read it.
TEST_F(Identity, AFileSavedByAnotherUserStaysItsOwnersWithItsAccessList) {
  if (!CanBecomeOtherUsers()) GTEST_SKIP() << cannotBecomeOtherUsers;
  std::filesystem::create_directory(folder.File("open"));
  std::filesystem::permissions(folder.File("open"), std::filesystem::perms(0777));
  const std::string path = FileFor({"", &firstUser}, folder.File("open/theirs.hif"), 0640);
  if (!SetAccessList(path, ACL_TYPE_ACCESS, "u::rw-,u:3970002:rw-,g::r--,m::rw-,o::---")) {
    GTEST_SKIP() << "the test folder's file system keeps no access lists";
  }
  const std::string list = AccessList(path);
  const mode_t mode = ModeOf(path);
  const ino_t inode = StatusOf(path).st_ino;

  EXPECT_EQ(RunAs(secondUser, folder.File("open"),
                  [] {
                    WriteWholeFile("theirs.hif", PatternText(400, 2));
                    return true;
                  }),
            0);
  EXPECT_EQ(StatusOf(path).st_uid, firstUser.uid);
  EXPECT_EQ(StatusOf(path).st_gid, firstUser.gid);
  EXPECT_EQ(StatusOf(path).st_ino, inode);
  EXPECT_EQ(ModeOf(path), mode);
  EXPECT_EQ(AccessList(path), list);
  EXPECT_EQ(
      RunAs(firstUser, folder.File("open"), [] { return ReadFileStart("theirs.hif", 400) == PatternText(400, 2); }), 0);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.File("open")), {}), 1);
}

// Only root may set attributes of the security namespace: the owner's own save cannot give them to
// a new file and rewrites the file in place; root's save replaces it and carries them.
TEST_F(Identity, AttributesOnlyRootMaySetAreKept) {
  if (!CanBecomeOtherUsers()) GTEST_SKIP() << cannotBecomeOtherUsers;
  for (const Saver& saver : Savers()) {
    const std::string home = FolderFor(saver, std::string("attributes-") + saver.what);
    const std::string path = FileFor(saver, home + "/x.hif", 0644);
    if (::setxattr(path.c_str(), "security.kelvorn", "kept", 4, 0) != 0) {
      GTEST_SKIP() << "the test folder's file system holds no security attributes";
    }
    EXPECT_EQ(RunAsSaver(saver, home,
                         [] {
                           WriteWholeFile("x.hif", PatternText(400, 2));
                           return true;
                         }),
              0)
        << saver.what;
    char value[8] = {};
    EXPECT_EQ(::getxattr(path.c_str(), "security.kelvorn", value, sizeof value), 4) << saver.what;
    EXPECT_STREQ(value, "kept") << saver.what;
    EXPECT_EQ(TempFolder::Read(path), Pattern(400, 2)) << saver.what;
  }
}

// A failed change of owner is no success: the file is rewritten in place and keeps its owner.
TEST_F(Identity, AFailedChangeOfOwnerRewritesTheFileInPlace) {
  if (!CanBecomeOtherUsers()) GTEST_SKIP() << cannotBecomeOtherUsers;
  const std::string path = FileFor({"", &firstUser}, folder.File("theirs.hif"), 0600);
  const ino_t inode = StatusOf(path).st_ino;
  EXPECT_EQ(RunInChild([&] {
              if (!RefuseEveryCall(SYS_fchown, EPERM)) return false;
              WriteWholeFile(path, PatternText(400, 2));
              return true;
            }),
            0);
  EXPECT_EQ(StatusOf(path).st_uid, firstUser.uid);
  EXPECT_EQ(StatusOf(path).st_ino, inode);
  EXPECT_EQ(TempFolder::Read(path), Pattern(400, 2));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"theirs.hif"});
}

int FlagsOf(const std::string& path) {
  const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  int flags = 0;
  return file.IsOpen() && ::ioctl(file.Get(), FS_IOC_GETFLAGS, &flags) == 0 ? flags : -1;
}

bool SetFlags(const std::string& path, int flags) {
  const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  return file.IsOpen() && ::ioctl(file.Get(), FS_IOC_SETFLAGS, &flags) == 0;
}

// No dump (d) and no access times (A) are the user's to set, and stay through a save that replaces
// the file.
TEST_F(Identity, TheFlagsItsUserSetAreKept) {
  const std::string path = folder.Write("flagged.hif", Pattern(400, 1));
  const int flags = FlagsOf(path);
  if (flags < 0 || !SetFlags(path, flags | FS_NODUMP_FL | FS_NOATIME_FL)) {
    GTEST_SKIP() << "the test folder's file system has no file flags (chattr)";
  }
  const ino_t inode = StatusOf(path).st_ino;
  WriteWholeFile(path, PatternText(400, 2));
  EXPECT_NE(StatusOf(path).st_ino, inode);
  EXPECT_EQ(FlagsOf(path) & (FS_NODUMP_FL | FS_NOATIME_FL), FS_NODUMP_FL | FS_NOATIME_FL);
  EXPECT_EQ(TempFolder::Read(path), Pattern(400, 2));
}

}  // namespace
