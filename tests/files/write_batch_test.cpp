// Many saves in one batch: each ends as WriteWholeFile's would, the leftovers of each file saved are
// removed though the folder is read once, and a save that fails, early or late, leaves its file as
// it was and the others saved.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "files/file_descriptor.h"
#include "files/write_batch.h"
#include "refused_calls.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"
#include "support/unprivileged.h"

using namespace kelvorn;

namespace {

using Outcomes = std::vector<std::optional<std::string>>;

std::vector<std::string> Sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

class Batch : public ::testing::Test {
 protected:
  TempFolder folder;
};

// More files than one batch holds, finished whenever it is full: a leftover of a dead save of a file
// in the first batch and of one in the last is removed, one that a save still holds stays, and so do
// those of a file that was not saved.
TEST_F(Batch, EachSaveRemovesTheLeftoversOfItsOwnFileOnly) {
  constexpr int files = 700;
  std::vector<std::string> names;
  for (int i = 0; i < files; ++i) {
    names.push_back("f" + std::to_string(i) + ".hif");
    folder.Write(names.back(), Pattern(400, 1));
  }
  for (const char* name : {".f3.hif.kelvorn-Gone01", ".f3.hif.kelvorn-old-Gone02", ".f690.hif.kelvorn-Gone03",
                           ".f400.hif.kelvorn-Held01", ".g.hif.kelvorn-Gone04"}) {
    folder.Write(name, Pattern(10, 1));
  }
  const FileDescriptor held(::open(folder.File(".f400.hif.kelvorn-Held01").c_str(), O_RDONLY | O_CLOEXEC));
  ASSERT_EQ(::flock(held.Get(), LOCK_EX), 0);

  WriteBatch batch;
  Outcomes outcomes;
  const auto finish = [&] {
    for (auto& outcome : batch.Finish()) outcomes.push_back(std::move(outcome));
  };
  for (const std::string& name : names) {
    batch.Add(folder.File(name), PatternText(400, 2));
    if (batch.Full()) finish();
  }
  finish();

  EXPECT_EQ(outcomes, Outcomes(files));
  for (const std::string& name : names) EXPECT_EQ(TempFolder::Read(folder.File(name)), Pattern(400, 2)) << name;
  names.push_back(".f400.hif.kelvorn-Held01");
  names.push_back(".g.hif.kelvorn-Gone04");
  EXPECT_EQ(Sorted(folder.Names()), Sorted(names));
}

// A folder missing from the start, a file that has become a folder by the time the batch goes to
// disk, and a file with two names, which is rewritten in place, among files saved the usual way.
TEST_F(Batch, AFailedSaveLeavesItsFileAndTheOthersAreSaved) {
  for (const char* name : {"a.hif", "b.hif", "c.hif", "d.hif"}) folder.Write(name, Pattern(400, 1));
  std::filesystem::create_hard_link(folder.File("c.hif"), folder.File("c2.hif"));
  WriteBatch batch;
  for (const char* name : {"a.hif", "missing/x.hif", "b.hif", "c.hif", "d.hif"}) {
    batch.Add(folder.File(name), PatternText(400, 2));
  }
  std::filesystem::remove(folder.File("b.hif"));
  std::filesystem::create_directory(folder.File("b.hif"));

  EXPECT_EQ(batch.Finish(),
            (Outcomes{std::nullopt, "Invalid filename", "File access denied", std::nullopt, std::nullopt}));
  for (const char* name : {"a.hif", "c.hif", "c2.hif", "d.hif"}) {
    EXPECT_EQ(TempFolder::Read(folder.File(name)), Pattern(400, 2)) << name;
  }
  EXPECT_TRUE(std::filesystem::is_directory(folder.File("b.hif")));
  EXPECT_EQ(Sorted(folder.Names()), (std::vector<std::string>{"a.hif", "b.hif", "c.hif", "c2.hif", "d.hif"}));
}

// The disk takes none of the new files: every save says so, and every file keeps its old bytes.
TEST_F(Batch, NewFilesThatCannotBeSyncedLeaveEveryFileAsItWas) {
  for (const char* name : {"a.hif", "b.itm"}) folder.Write(name, Pattern(400, 1));
  EXPECT_EQ(RunInChild([&] {
              if (!RefuseEveryCall(SYS_fsync, EIO) || !RefuseEveryCall(SYS_syncfs, EIO)) return false;
              WriteBatch batch;
              batch.Add(folder.File("a.hif"), PatternText(400, 2));
              batch.Add(folder.File("b.itm"), PatternText(400, 2));
              return batch.Finish() == Outcomes{"I/O error 5", "I/O error 5"};
            }),
            0);
  for (const char* name : {"a.hif", "b.itm"}) EXPECT_EQ(TempFolder::Read(folder.File(name)), Pattern(400, 1)) << name;
  EXPECT_EQ(Sorted(folder.Names()), (std::vector<std::string>{"a.hif", "b.itm"}));
}

}  // namespace
