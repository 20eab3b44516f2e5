/*
 * Builds FileError from bare error numbers, with no failing file call, and compares its texts.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "files/file_errors.h"
#include "support/temp_folder.h"

using namespace kelvorn;

namespace {

TEST(FileErrorTexts, FollowTheErrorNumber) {
  TempFolder folder;
  const std::pair<int, std::string> cases[] = {
      {ENOTDIR, "Invalid filename"},
      {ENAMETOOLONG, "Invalid filename"},
      {EMFILE, "Too many open files"},
      {ENFILE, "Too many open files"},
      {EACCES, "File access denied"},
      {EPERM, "File access denied"},
      {EROFS, "File access denied"},
      {EISDIR, "File access denied"},
      {ETXTBSY, "File access denied"},
      {ENOSPC, "Disk full"},
      {EIO, "I/O error 5"},
#ifdef EDQUOT
      {EDQUOT, "Disk full"},
#endif
  };
  // Several rows share a text, so a failure prints the number to tell them apart.
  for (const auto& [number, text] : cases) EXPECT_EQ(FileError(number, folder.File("x")).what(), text) << number;
  EXPECT_STREQ(FileError(ENOENT, folder.File("x")).what(), "File not found");
  // Same number as above, but gone was never created, so the missing folder changes the text.
  EXPECT_STREQ(FileError(ENOENT, folder.File("gone/x")).what(), "Invalid filename");
}

}  // namespace
