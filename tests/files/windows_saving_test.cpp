// The Windows body of the file layer: what a save keeps, what it refuses and what it leaves.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "files/file_errors.h"
#include "files/file_errors.h"
#include "files/file_stamp.h"
#include "files/file_start.h"
#include "files/whole_file_write.h"
#include "files/windows/win32.h"
#include "files/write_batch.h"
#include "support/error_text.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

using namespace kelvorn;

namespace {

// Test paths are UTF-8 in narrow strings, while the wide Win32 calls take UTF-16. u8path reads the
// bytes as UTF-8 whatever the process's code page is.
std::wstring Wide(const std::string& path) { return std::filesystem::u8path(path).wstring(); }

TEST(WindowsSaving, ReplacesTheWholeFileAndLeavesNothingBeside) {
  TempFolder folder;
  const std::string path = folder.WriteText("ITEM.HIF", PatternText(400, 1));
  // A record whose bytes hold line ends and an end-of-file mark, which a text-mode write would change.
  const std::string bytes = "\r\n\n\x1a" + PatternText(396, 2);
  WriteWholeFile(path, bytes);
  // The four special bytes and 396 of pattern make the 400 read back. A text-mode write would turn
  // each \n into \r\n and shift what follows.
  EXPECT_EQ(ReadFileStart(path, 400), bytes);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"ITEM.HIF"});
}

TEST(WindowsSaving, KeepsTheAttributesTheUserSet) {
  TempFolder folder;
  const std::string path = folder.WriteText("ITEM.HIF", PatternText(400, 1));
  SetFileAttributesW(Wide(path).c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE);
  WriteWholeFile(path, PatternText(400, 3));
  // The archive bit is masked out, so only two things count: hidden is still set and read-only has
  // not appeared.
  EXPECT_EQ(GetFileAttributesW(Wide(path).c_str()) & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY),
            DWORD{FILE_ATTRIBUTE_HIDDEN});
}

TEST(WindowsSaving, RewritesAFileWithHardLinksInPlace) {
  TempFolder folder;
  const std::string path = folder.WriteText("ITEM.HIF", PatternText(400, 1));
  const std::string other = folder.File("OTHER.HIF");
  ASSERT_TRUE(CreateHardLinkW(Wide(other).c_str(), Wide(path).c_str(), nullptr));
  WriteWholeFile(path, PatternText(400, 4));
  // Reading through the other name is what shows a rewrite in place: a new file put under ITEM.HIF
  // would leave OTHER.HIF with the bytes of seed 1.
  EXPECT_EQ(ReadFileStart(other, 400), PatternText(400, 4));
  EXPECT_EQ(folder.Names().size(), 2u);
}

TEST(WindowsSaving, MakesANewFileOnlyWhereNoneHasTheName) {
  TempFolder folder;
  const std::string path = folder.File("NEW.HIF");
  EXPECT_TRUE(WriteNewFile(path, PatternText(400, 5)));
  // A taken name is reported by the return value, not by an error, and the bytes of seed 5 must
  // survive the second call.
  EXPECT_FALSE(WriteNewFile(path, PatternText(400, 6)));
  EXPECT_EQ(ReadFileStart(path, 400), PatternText(400, 5));
  EXPECT_EQ(GetFileAttributesW(Wide(path).c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"NEW.HIF"});
}

TEST(WindowsSaving, RefusesDevicesReadOnlyFilesAndFolders) {
  TempFolder folder;
  const std::string readOnly = folder.WriteText("LOCKED.HIF", PatternText(400, 1));
  SetFileAttributesW(Wide(readOnly).c_str(), FILE_ATTRIBUTE_READONLY);
  // Device names count in any case, with an extension, with a space before it and inside an
  // ordinary folder. The device prefixes count with either kind of slash.
  const std::string refused[] = {"NUL",
                                 "con",
                                 folder.File("COM1.HIF"),
                                 folder.File("aux .txt"),
                                 "\\\\.\\C:",
                                 "//./PhysicalDrive0",
                                 "\\\\?\\GLOBALROOT\\Device\\Null",
                                 readOnly,
                                 folder.Path()};
  for (const std::string& path : refused) {
    EXPECT_EQ(ErrorOf([&] { WriteWholeFile(path, PatternText(400, 2)); }), "File access denied") << path;
  }
  EXPECT_EQ(ReadFileStart(readOnly, 400), PatternText(400, 1));
  // Plain deletion on Windows fails for a read-only file, so the attribute is cleared before the
  // folder is cleaned up.
  SetFileAttributesW(Wide(readOnly).c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(WindowsSaving, NamesMissingFilesAndFoldersAsOnEverySystem) {
  TempFolder folder;
  EXPECT_EQ(ErrorOf([&] { ReadFileStart(folder.File("GONE.HIF"), 400); }), "File not found");
  // A missing folder gives a different message from a missing file in a folder that exists.
  EXPECT_EQ(ErrorOf([&] { ReadFileStart(folder.File("gone\\GONE.HIF"), 400); }), "Invalid filename");
  EXPECT_EQ(ErrorOf([&] { WriteWholeFile(folder.File("gone\\NEW.HIF"), "x"); }), "Invalid filename");
  EXPECT_EQ(ErrorOf([&] { ReadFileStart(folder.WriteText("SHORT.HIF", "abc"), 400); }), "Read beyond end of file");
}

TEST(WindowsSaving, RemovesWhatADeadSaveLeftButNotWhatARunningOneHolds) {
  TempFolder folder;
  const std::string path = folder.WriteText("ITEM.HIF", PatternText(400, 1));
  // A leftover is known by its name: six characters after the marker, or after "old-". "notmine"
  // has seven, so that file stays.
  folder.WriteText(".ITEM.HIF.kelvorn-Ab12Cd", "new bytes of a dead save");
  folder.WriteText(".ITEM.HIF.kelvorn-old-Xy34Zw", "old bytes of a dead save");
  folder.WriteText(".ITEM.HIF.kelvorn-notmine", "not a leftover's name");
  const std::string held = folder.WriteText(".ITEM.HIF.kelvorn-Held00", "held by a running save");
  // The handle does not share deletion, so Windows refuses to delete the file while it is open.
  // The name alone would mark it as a leftover, so the handle must stay open until the save
  // returns.
  const HANDLE running = CreateFileW(Wide(held).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
  WriteWholeFile(path, PatternText(400, 7));
  CloseHandle(running);
  std::vector<std::string> names = folder.Names();
  // Directory listings promise no order, so the names are sorted before they are compared.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{".ITEM.HIF.kelvorn-Held00", ".ITEM.HIF.kelvorn-notmine", "ITEM.HIF"}));
}

TEST(WindowsSaving, AFileChangedOrGoneSinceItWasReadIsLeftAsItIs) {
  TempFolder folder;
  const std::string path = folder.WriteText("ITEM.HIF", PatternText(400, 1));
  FileSeen seen;
  // The read fills in what was seen of the file, and a save given that record compares it with the
  // file as it is now.
  ReadFileStart(path, 400, &seen);
  // The length is also the same, 400 bytes, so neither size nor a time in whole seconds would
  // reveal the change.
  folder.WriteText("ITEM.HIF", PatternText(400, 2));  // another program's save, within the same second
  EXPECT_EQ(ErrorOf([&] { WriteWholeFile(path, PatternText(400, 3), &seen); }), ChangedSinceReadError().what());
  EXPECT_EQ(ReadFileStart(path, 400), PatternText(400, 2));
  // Reading again takes the other program's bytes as the known state, so the next save goes
  // through.
  ReadFileStart(path, 400, &seen);
  WriteWholeFile(path, PatternText(400, 4), &seen);
  EXPECT_EQ(ReadFileStart(path, 400), PatternText(400, 4));
  ReadFileStart(path, 400, &seen);
  std::filesystem::remove(std::filesystem::u8path(path));
  EXPECT_EQ(ErrorOf([&] { WriteWholeFile(path, PatternText(400, 5), &seen); }), GoneSinceReadError().what());
  // The refused save must not bring the deleted file back or leave a temporary one.
  EXPECT_EQ(folder.Names(), std::vector<std::string>{});
}

TEST(WindowsSaving, StampsTellFilesApartAndSeeChanges) {
  TempFolder folder;
  const std::string first = folder.WriteText("A.HIF", PatternText(400, 1));
  const std::string second = folder.WriteText("B.HIF", PatternText(400, 1));
  const auto stamp = StampOf(first);
  ASSERT_TRUE(stamp);
  // Both files hold the same 400 bytes, so equal content must not give equal stamps.
  EXPECT_NE(stamp, StampOf(second));
  EXPECT_EQ(stamp, StampOf(first));
  WriteWholeFile(first, PatternText(400, 2));
  EXPECT_NE(stamp, StampOf(first));
}

TEST(WindowsSaving, BatchSavesEachFileAndReportsEachFailure) {
  TempFolder folder;
  const std::string good = folder.WriteText("A.HIF", PatternText(400, 1));
  WriteBatch batch;
  batch.Add(good, PatternText(400, 8));
  batch.Add(folder.File("gone\\B.HIF"), PatternText(400, 8));
  const auto errors = batch.Finish();
  // Finish returns one entry for each Add, in the same order. An empty entry means that file was
  // saved, and a failure comes back as text instead of being thrown.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_FALSE(errors[0]);
  EXPECT_EQ(errors[1].value_or(""), "Invalid filename");
  EXPECT_EQ(ReadFileStart(good, 400), PatternText(400, 8));
}

TEST(WindowsSaving, PathsAreShownWithoutTheLongForm) {
  // The long-form prefix is dropped, and its UNC form becomes the usual two backslashes. U+00C9
  // must come out as the UTF-8 bytes C3 89. That literal is split because a hex escape takes every
  // hex digit after it, and the E would be read as part of \x89.
  const std::pair<std::wstring, std::string> cases[] = {
      {L"\\\\?\\C:\\Games\\ITEM.HIF", "C:\\Games\\ITEM.HIF"},
      {L"\\\\?\\UNC\\server\\share\\ITEM.HIF", "\\\\server\\share\\ITEM.HIF"},
      {L"C:\\\u00c9P\u00c9E.HIF",
       "C:\\\xc3\x89P\xc3\x89"
       "E.HIF"},
  };
  for (const auto& [path, shown] : cases) EXPECT_EQ(ShownPath(path), shown);
}

}  // namespace
