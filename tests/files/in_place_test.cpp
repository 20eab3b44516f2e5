// Rewriting a file in place: where it is chosen over a new file (a file mounted on its own, a file
// system out of inodes, a folder that only grows), that its copy is always on disk, in the user's
// state folder where the file's own folder takes none, and that a file too large to copy is refused
// before anything is copied.

#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>

#include "files/file_descriptor.h"
#include "files/file_start.h"
#include "files/regular_file.h"
#include "files/whole_file_write.h"
#include "refused_calls.h"
#include "state_home.h"
#include "support/error_text.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"
#include "support/unprivileged.h"

using namespace kelvorn;

namespace {

std::vector<std::uint8_t> Joined(std::vector<std::uint8_t> start, const std::vector<std::uint8_t>& whole) {
  start.insert(start.end(), whole.begin() + static_cast<long>(start.size()), whole.end());
  return start;
}

std::vector<std::string> NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

class InPlace : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::permissions(folder.Path(), std::filesystem::perms(0755)); }
  StateHome state;
  TempFolder folder;
};

// The readers take no more than 64 MiB, so neither a copy of a larger file nor the file itself could
// be read back; whether it has one name or two, it is refused before anything is made beside it.
TEST_F(InPlace, AFileLargerThanTheReadersTakeIsRefusedBeforeAnyCopy) {
  const std::string single = folder.WriteSparse("single.hif", LargestFileRead + 1);
  const std::string linked = folder.WriteSparse("linked.hif", LargestFileRead + 1);
  std::filesystem::create_hard_link(linked, folder.File("second.hif"));
  for (const std::string& path : {single, linked}) {
    EXPECT_EQ(ErrorOf([&] { WriteWholeFile(path, PatternText(400, 1)); }), "File larger than 64 MiB") << path;
    EXPECT_EQ(std::filesystem::file_size(path), LargestFileRead + 1) << path;
  }
  EXPECT_EQ(folder.Names().size(), 3u);
  const std::string largest = folder.WriteSparse("largest.hif", LargestFileRead);
  WriteWholeFile(largest, PatternText(400, 1));
  EXPECT_EQ(TempFolder::Read(largest), Pattern(400, 1));
}

// The folder takes no copy, so the old bytes go to the state folder before the file is touched:
// killed as it cuts the file to its new length, the save leaves the new bytes with the old tail, and
// the whole of the old bytes in the state folder, which the next save removes.
TEST_F(InPlace, WhereTheFolderTakesNoCopyItIsKeptInTheStateFolder) {
  const std::string closed = folder.File("closed");
  std::filesystem::create_directory(closed);
  const std::string path = folder.Write("closed/x.hif", Pattern(500, 1));
  ::chmod(path.c_str(), 0666);
  std::filesystem::permissions(closed, std::filesystem::perms(0555));
  const uid_t saver = ::geteuid() == 0 ? nobodyUser.uid : ::geteuid();

  EXPECT_EQ(RunUnprivileged(folder.Path(),
                            [&] {
                              state.UseAsThisUser();
                              KillAtCall({SYS_ftruncate});
                              WriteWholeFile("closed/x.hif", PatternText(400, 2));
                              return true;
                            }),
            3);
  EXPECT_EQ(TempFolder::Read(path), Joined(Pattern(400, 2), Pattern(500, 1)));
  const std::vector<std::string> kept = state.KeptBy(saver);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept.front().rfind("x.hif.", 0), 0u) << kept.front();
  EXPECT_EQ(TempFolder::Read(state.KeptPathBy(saver, kept.front())), Pattern(500, 1));
  EXPECT_EQ(RunUnprivileged(folder.Path(),
                            [&] {
                              state.UseAsThisUser();
                              WriteWholeFile("closed/x.hif", PatternText(400, 3));
                              return ReadFileStart("closed/x.hif", 400) == PatternText(400, 3);
                            }),
            0);
  EXPECT_EQ(state.KeptBy(saver), std::vector<std::string>{});
  EXPECT_EQ(NamesIn(closed), std::vector<std::string>{"x.hif"});
}

// The copy goes only to a state folder that is the saver's own, so that no other user can read or
// replace it: a link or a folder of another user is refused with words naming it, before the file is
// touched, and a folder of the saver's open to others is closed first, then used.
TEST_F(InPlace, TheStateFolderIsUsedOnlyWhereItIsTheSaversOwn) {
  if (!CanBecomeOtherUsers()) GTEST_SKIP() << cannotBecomeOtherUsers;
  const std::string closed = folder.File("closed");
  std::filesystem::create_directory(closed);
  const std::string path = folder.Write("closed/x.hif", Pattern(500, 1));
  ::chmod(path.c_str(), 0666);
  std::filesystem::permissions(closed, std::filesystem::perms(0555));
  const auto owned = [](const std::string& made, const TestUser& user, mode_t mode) {
    ASSERT_EQ(::chown(made.c_str(), user.uid, user.gid), 0);
    ASSERT_EQ(::chmod(made.c_str(), mode), 0);
  };
  struct Case {
    std::string what;
    std::function<void(const std::string& state)> make;  // makes the folder `state`
    std::string reason;                                  // none where the folder is used
  };
  const std::vector<Case> cases{
      {"a link to a folder of the saver's",
       [&](const std::string& state) {
         std::filesystem::create_directory(state + "-target");
         owned(state + "-target", firstUser, 0700);
         std::filesystem::create_directory_symlink(state + "-target", state);
       },
       "It is a symbolic link"},
      {"a folder of another user, open to all",
       [&](const std::string& state) {
         std::filesystem::create_directory(state);
         owned(state, secondUser, 0777);
       },
       "It belongs to another user"},
      {"a folder of the saver's, open to all",
       [&](const std::string& state) {
         std::filesystem::create_directory(state);
         owned(state, firstUser, 0777);
       },
       ""},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.what);
    const std::string home = folder.File("home" + std::to_string(i));
    std::filesystem::create_directory(home);
    owned(home, firstUser, 0755);
    c.make(home + "/kelvorn");
    const std::string expected =
        c.reason.empty() ? "(no error)"
                         : "The old bytes cannot be kept in the state folder " + home + "/kelvorn: " + c.reason;
    EXPECT_EQ(RunAs(firstUser, folder.Path(),
                    [&] {
                      ::setenv("XDG_STATE_HOME", home.c_str(), 1);
                      return ErrorOf([] { WriteWholeFile("closed/x.hif", PatternText(400, 2)); }) == expected;
                    }),
              0);
    EXPECT_EQ(TempFolder::Read(path), c.reason.empty() ? Pattern(400, 2) : Pattern(500, 1));
    struct stat state {};
    ::lstat((home + "/kelvorn").c_str(), &state);
    if (c.reason.empty()) {
      EXPECT_EQ(state.st_mode & 07777, 0700u);
    }
    ::chmod(path.c_str(), 0666);
    folder.Write("closed/x.hif", Pattern(500, 1));
  }
}

// A file mounted over a name of its own cannot be renamed over (EBUSY); it is rewritten in place.
TEST_F(InPlace, AFileMountedOnItsOwnIsRewritten) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting a file needs root";
  const std::string source = folder.Write("source.hif", Pattern(400, 1));
  const std::string bound = folder.Write("bound.hif", Pattern(400, 9));
  if (::mount(source.c_str(), bound.c_str(), nullptr, MS_BIND, nullptr) != 0) {
    GTEST_SKIP() << "files cannot be mounted here";
  }
  const std::string text = ErrorOf([&] { WriteWholeFile(bound, PatternText(400, 2)); });
  ::umount(bound.c_str());
  EXPECT_EQ(text, "(no error)");
  EXPECT_EQ(TempFolder::Read(source), Pattern(400, 2));
  EXPECT_EQ(NamesIn(folder.Path()), (std::vector<std::string>{"bound.hif", "source.hif"}));
}

// A file system with room for bytes but no free inode takes no new file and no copy: the file is
// rewritten in place, its copy kept in the state folder on another file system.
TEST_F(InPlace, AFileSystemWithoutFreeInodesHasItsFileRewritten) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
  const std::string disk = folder.File("disk");
  std::filesystem::create_directory(disk);
  if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=1m,nr_inodes=16") != 0) {
    GTEST_SKIP() << "tmpfs cannot be mounted here";
  }
  const std::string path = disk + "/x.hif";
  std::ofstream(path, std::ios::binary) << PatternText(400, 1);
  for (int i = 0; std::ofstream(disk + "/filler" + std::to_string(i)); ++i) {
  }
  const std::size_t names = NamesIn(disk).size();
  const std::string text = ErrorOf([&] { WriteWholeFile(path, PatternText(400, 2)); });
  const auto bytes = TempFolder::Read(path);
  const std::size_t namesAfter = NamesIn(disk).size();
  ::umount(disk.c_str());
  EXPECT_EQ(text, "(no error)");
  EXPECT_EQ(bytes, Pattern(400, 2));
  EXPECT_EQ(namesAfter, names);
  EXPECT_EQ(state.Kept(), std::vector<std::string>{});
}

// Puts back the flags of a folder when the test ends, so that it can be removed.
class FolderFlags {
 public:
  explicit FolderFlags(const std::string& folder)
      : folder_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    ready_ = folder_.IsOpen() && ::ioctl(folder_.Get(), FS_IOC_GETFLAGS, &before_) == 0;
  }
  ~FolderFlags() {
    if (ready_) ::ioctl(folder_.Get(), FS_IOC_SETFLAGS, &before_);
  }
  bool Add(int flags) {
    int now = before_ | flags;
    return ready_ && ::ioctl(folder_.Get(), FS_IOC_SETFLAGS, &now) == 0;
  }

 private:
  FileDescriptor folder_;
  int before_ = 0;
  bool ready_ = false;
};

// A folder that only grows lets no file be renamed over another or removed: an existing file is
// rewritten in place with its copy in the state folder, a new one is made under its own name, and
// nothing else is left in the folder.
TEST_F(InPlace, InAFolderThatOnlyGrowsNothingIsLeftBehind) {
  const std::string grows = folder.File("grows");
  std::filesystem::create_directory(grows);
  const std::string path = folder.Write("grows/x.hif", Pattern(400, 1));
  FolderFlags flags(grows);
  if (!flags.Add(FS_APPEND_FL)) {
    GTEST_SKIP() << (::geteuid() != 0 ? "only root may make a folder append-only"
                                      : "the test folder's file system has no folder flags (chattr)");
  }
  WriteWholeFile(path, PatternText(400, 2));
  WriteWholeFile(grows + "/new.hif", PatternText(400, 3));
  EXPECT_EQ(TempFolder::Read(path), Pattern(400, 2));
  EXPECT_EQ(TempFolder::Read(grows + "/new.hif"), Pattern(400, 3));
  EXPECT_EQ(NamesIn(grows), (std::vector<std::string>{"new.hif", "x.hif"}));
  EXPECT_EQ(state.Kept(), std::vector<std::string>{});
}

}  // namespace
