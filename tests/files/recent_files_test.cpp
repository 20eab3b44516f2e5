// The recent files: newest first, each once, ten at most, those gone dropped, kept between runs.

#include <gtest/gtest.h>

#include <filesystem>

#include "files/recent_files.h"
#include "state_home.h"
#include "support/temp_folder.h"

using namespace kelvorn;

namespace {

TEST(RecentFiles, NewerFirstEachOnceTenAtMostAndNamesThatCannotBeKeptLeftOut) {
  std::vector<std::string> older;
  for (int i = 0; i < 9; ++i) older.push_back("/old/" + std::to_string(i));
  // Relative, empty and line-broken names drop out, leaving three newer ones. "/old/3" keeps its
  // newer place and is skipped among the older, so eight of those follow: eleven in all, and the
  // last, "/old/8", falls off.
  const std::vector<std::string> newer = {"/new/a", "relative.itm", "/two\nlines.itm", "", "/old/3", "/new/b"};
  EXPECT_EQ(MergedRecentFiles(newer, older),
            (std::vector<std::string>{"/new/a", "/old/3", "/new/b", "/old/0", "/old/1", "/old/2", "/old/4", "/old/5",
                                      "/old/6", "/old/7"}));
}

TEST(RecentFiles, KeptBetweenRunsBeforeWhatWasKeptWithFilesGoneDropped) {
  const StateHome state;
  const TempFolder folder;
  // With nothing kept yet, reading gives an empty list, not an error.
  EXPECT_TRUE(ReadRecentFiles().empty());
  // The files must really exist, as a path whose file is gone is dropped from the list.
  const std::string first = folder.WriteText("first.hif", "");
  const std::string gone = folder.WriteText("gone.hif", "");
  KeepRecentFiles({gone, first});
  EXPECT_EQ(ReadRecentFiles(), (std::vector<std::string>{gone, first}));
  std::filesystem::remove(gone);
  const std::string second = folder.WriteText("second.itm", "");
  // Only the new name is passed; "first" has to come from the list kept before.
  KeepRecentFiles({second});
  EXPECT_EQ(ReadRecentFiles(), (std::vector<std::string>{second, first}));
  EXPECT_EQ(state.Kept(), std::vector<std::string>{"recent"});
}

}  // namespace
