// What a save leaves behind: nothing when it succeeds; when it dies, files that a later save of the
// same file removes, unless a save still running holds them; when it cannot remove a file of its
// own, a message that names it instead of success.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <tuple>

#include "fault_settings.h"
#include "files/file_descriptor.h"
#include "files/leftovers.h"
#include "files/whole_file_write.h"
#include "held_save.h"
#include "refused_calls.h"
#include "support/error_text.h"
#include "support/file_bytes.h"
#include "support/program_run.h"
#include "support/temp_folder.h"
#include "support/unprivileged.h"

using namespace kelvorn;

namespace {

std::vector<std::string> Sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

// The names of the folder that start with `prefix`.
std::vector<std::string> NamesStarting(const TempFolder& folder, const std::string& prefix) {
  std::vector<std::string> found;
  for (const std::string& name : folder.Names()) {
    if (name.rfind(prefix, 0) == 0) found.push_back(name);
  }
  return found;
}

class Leftovers : public ::testing::Test {
 protected:
  TempFolder folder;
};

// Killed between giving its complete new file a name and renaming it over the old one, a save leaves
// that file; killed while rewriting a file in place, the copy of the old bytes. The next save of the
// same file removes both.
TEST_F(Leftovers, ThoseOfASaveThatDiedAreRemovedByTheNextSave) {
  const std::string path = folder.Write("x.hif", Pattern(500, 1));
  EXPECT_EQ(RunInChild([&] {
              KillAtCall({SYS_renameat, SYS_renameat2});
              WriteWholeFile(path, PatternText(400, 2));
              return true;
            }),
            3);
  const std::vector<std::string> newFiles = NamesStarting(folder, ".x.hif.kelvorn-");
  ASSERT_EQ(newFiles.size(), 1u);
  EXPECT_EQ(TempFolder::Read(folder.File(newFiles.front())), Pattern(400, 2));

  std::filesystem::create_hard_link(path, folder.File("y.hif"));
  EXPECT_EQ(RunInChild([&] {
              KillAtCall({SYS_ftruncate});
              WriteWholeFile(path, PatternText(400, 3));
              return true;
            }),
            3);
  const std::vector<std::string> copies = NamesStarting(folder, ".x.hif.kelvorn-old-");
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(TempFolder::Read(folder.File(copies.front())), Pattern(500, 1));

  WriteWholeFile(path, PatternText(400, 4));
  EXPECT_EQ(Sorted(folder.Names()), (std::vector<std::string>{"x.hif", "y.hif"}));
  EXPECT_EQ(TempFolder::Read(folder.File("y.hif")), Pattern(400, 4));
}

// Only leftovers of the file saved go, and only those no save holds (here the lock held by the test
// stands for a save that runs); names that merely look alike stay.
TEST_F(Leftovers, OnlyThoseOfTheSameFileThatNoSaveHoldsAreRemoved) {
  const std::string path = folder.Write("x.hif", Pattern(400, 1));
  for (const char* name :
       {".x.hif.kelvorn-Held01", ".x.hif.kelvorn-Gone01", ".x.hif.kelvorn-old-Gone02", ".y.hif.kelvorn-Gone03",
        ".x.hif.kelvorn-Gone0", ".x.hif.kelvorn-Gone-1", "x.hif.kelvorn-Gone04"}) {
    folder.Write(name, Pattern(10, 1));
  }
  const FileDescriptor held(::open(folder.File(".x.hif.kelvorn-Held01").c_str(), O_RDONLY | O_CLOEXEC));
  ASSERT_EQ(::flock(held.Get(), LOCK_EX), 0);

  WriteWholeFile(path, PatternText(400, 2));
  EXPECT_EQ(Sorted(folder.Names()),
            (std::vector<std::string>{".x.hif.kelvorn-Gone-1", ".x.hif.kelvorn-Gone0", ".x.hif.kelvorn-Held01",
                                      ".y.hif.kelvorn-Gone03", "x.hif", "x.hif.kelvorn-Gone04"}));
}

// One save is held still just before its rename while another save of the same file runs to the
// end: the second keeps the first one's new file, and the first then completes.
TEST_F(Leftovers, TwoSavesAtOnceKeepEachOthersFiles) {
  const std::string path = folder.Write("x.hif", Pattern(400, 1));
  HeldSave first(SAVE_PROGRAM, "KELVORN_WAIT_AT_RENAME", {path, "2"});
  const bool waiting = first.Reached();
  EXPECT_TRUE(waiting) << "the first save never reached its rename";
  if (waiting) {
    WriteWholeFile(path, PatternText(400, 3));
    EXPECT_EQ(TempFolder::Read(path), Pattern(400, 3));
    EXPECT_EQ(NamesStarting(folder, ".x.hif.kelvorn-").size(), 1u) << "the first save's new file is kept";
  }
  EXPECT_EQ(first.Release(), 0);
  EXPECT_EQ(TempFolder::Read(path), Pattern(400, 2));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"x.hif"});
}

// Two names so long that their leftovers' names are cut to the same start, where the digests that
// end them are alike: a save of one leaves the other's old copy, the only old bytes of a save of it
// that died, and removes its own. A copy that recorded no file at all stays too.
TEST_F(Leftovers, ACutNameRemovesOnlyTheOldCopiesOfItsOwnFile) {
  const auto prefixOf = [](const std::string& name) { return LeftoverPrefix(BesideTag(name), LeftoverKind::OldCopy); };
  std::map<std::string, std::string> names;
  std::string first;
  std::string second;
  for (std::uint32_t i = 0; second.empty(); ++i) {
    const std::string name = std::string(230, 'a') + std::to_string(i) + ".hif";
    const auto [found, added] = names.emplace(prefixOf(name), name);
    if (!added) std::tie(first, second) = std::make_pair(found->second, name);
  }
  const std::string a = folder.Write(first, Pattern(500, 1));
  const std::string b = folder.Write(second, Pattern(400, 2));
  // With a second name, the file is rewritten in place, its old bytes copied first.
  std::filesystem::create_hard_link(a, folder.File("link.hif"));
  EXPECT_EQ(RunInChild([&] {
              KillAtCall({SYS_ftruncate});
              WriteWholeFile(a, PatternText(400, 3));
              return true;
            }),
            3);
  folder.Write(prefixOf(first) + "NoSrc1", Pattern(10, 1));
  ASSERT_EQ(NamesStarting(folder, prefixOf(first)).size(), 2u);
  WriteWholeFile(b, PatternText(400, 4));
  EXPECT_EQ(NamesStarting(folder, prefixOf(first)).size(), 2u) << "the other file's copy is kept";
  WriteWholeFile(a, PatternText(400, 5));
  EXPECT_EQ(NamesStarting(folder, prefixOf(first)), std::vector<std::string>{prefixOf(first) + "NoSrc1"});
  EXPECT_EQ(TempFolder::Read(a), Pattern(400, 5));
}

// A leftover of a save that died, which the next save cannot remove, is named in its message.
TEST_F(Leftovers, OneThatCannotBeRemovedIsNamed) {
  const std::string path = folder.Write("x.hif", Pattern(400, 1));
  folder.Write(".x.hif.kelvorn-Gone01", Pattern(10, 1));
  EXPECT_EQ(RunInChild([&] {
              if (!RefuseEveryCall(SYS_unlinkat, EIO) || !RefuseEveryCall(SYS_unlink, EIO)) return false;
              return ErrorOf([&] { WriteWholeFile(path, PatternText(400, 2)); }) ==
                     "Saved, but " + folder.File(".x.hif.kelvorn-Gone01") + " could not be removed";
            }),
            0);
  EXPECT_EQ(TempFolder::Read(path), Pattern(400, 2));
}

// The copy of the old bytes cannot be removed after a rewrite in place: the save says so.
TEST_F(Leftovers, ASaveThatCannotRemoveItsCopySaysSo) {
  const std::string path = folder.Write("x.hif", Pattern(400, 1));
  std::filesystem::create_hard_link(path, folder.File("y.hif"));
  const std::string message = "Saved, but " + folder.File(".x.hif.kelvorn-old-");
  const std::string rest = " could not be removed";
  EXPECT_EQ(RunInChild([&] {
              if (!RefuseEveryCall(SYS_unlinkat, EIO) || !RefuseEveryCall(SYS_unlink, EIO)) return false;
              const std::string text = ErrorOf([&] { WriteWholeFile(path, PatternText(400, 2)); });
              return text.size() == message.size() + 6 + rest.size() && text.rfind(message, 0) == 0 &&
                     text.substr(text.size() - rest.size()) == rest;
            }),
            0);
  EXPECT_EQ(TempFolder::Read(path), Pattern(400, 2));
  EXPECT_EQ(NamesStarting(folder, ".x.hif.kelvorn-old-").size(), 1u);
}

// The new file has taken the old one's place when the folder cannot be synced: the save did happen,
// but it may not last, and the user is told.
TEST_F(Leftovers, AFolderThatCannotBeSyncedAfterTheRenameIsReported) {
  const std::string existing = folder.Write("x.hif", Pattern(400, 1));
  for (const std::string& path : {existing, folder.File("new.hif")}) {
    const ProgramRun run =
        RunProgram(SAVE_PROGRAM, {path, "2"}, folder.Path(), WithFaultLibrary({"KELVORN_FAIL_FOLDER_SYNC=5"}));
    EXPECT_EQ(run.status, 1) << path;
    EXPECT_EQ(run.err, "I/O error 5") << path;
    EXPECT_EQ(TempFolder::Read(path), Pattern(400, 2)) << path;
  }
  EXPECT_EQ(Sorted(folder.Names()), (std::vector<std::string>{"new.hif", "x.hif"}));
}

}  // namespace
