/*
 * Runs one table of paths through three functions, with rows chosen by platform since separators
 * and roots differ.
 */
#include "files/file_paths.h"

#include <gtest/gtest.h>

using namespace kelvorn;

namespace {

// The folder keeps its separator, so folder plus name gives back path: saves/ splits into saves/
// and an empty name.
struct PathCase {
  const char* path;
  const char* folder;
  const char* name;
  // False for C:ITEM.HIF and \ITEM.HIF, which still depend on the current folder or drive.
  bool absolute;
};

TEST(FilePaths, SplitAtTheLastSeparator) {
  const PathCase cases[] = {
      {"ITEM.HIF", "", "ITEM.HIF", false},
      {"saves/", "saves/", "", false},
#ifdef _WIN32
      {"C:\\Games\\ITEM.HIF", "C:\\Games\\", "ITEM.HIF", true},
      {"C:/Games\\x/ITEM.HIF", "C:/Games\\x/", "ITEM.HIF", true},
      {"C:ITEM.HIF", "C:", "ITEM.HIF", false},
      {"\\\\server\\share\\ITEM.HIF", "\\\\server\\share\\", "ITEM.HIF", true},
      {"\\ITEM.HIF", "\\", "ITEM.HIF", false},
#else
      {"/games/ITEM.HIF", "/games/", "ITEM.HIF", true},
      {"a\\b.HIF", "", "a\\b.HIF", false},
#endif
  };
  for (const PathCase& c : cases) {
    EXPECT_EQ(FolderOf(c.path), c.folder) << c.path;
    EXPECT_EQ(NameOf(c.path), c.name) << c.path;
    EXPECT_EQ(IsAbsolutePath(c.path), c.absolute) << c.path;
  }
}

}  // namespace
