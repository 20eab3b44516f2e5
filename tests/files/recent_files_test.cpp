// The recent files: newest first, each once, ten at most, those gone dropped, kept between runs.

#include <gtest/gtest.h>

#include <filesystem>

#include "files/recent_files.h"
#include "state_home.h"
#include "support/temp_folder.h"

using namespace kelvorn;

namespace {

TEST(RecentFiles, NewestFirstEachOnceTenAtMost) {
  const StateHome state;
  const TempFolder folder;
  EXPECT_TRUE(ReadRecentFiles().empty());
  std::vector<std::string> files;
  for (int i = 0; i < 12; ++i) files.push_back(folder.WriteText("f" + std::to_string(i) + ".hif", ""));
  for (const std::string& file : files) AddRecentFile(file);
  AddRecentFile(files[5]);
  const std::vector<std::string> expected = {files[5], files[11], files[10], files[9], files[8],
                                             files[7], files[6],  files[4],  files[3],  files[2]};
  EXPECT_EQ(ReadRecentFiles(), expected);
  EXPECT_EQ(state.Kept(), std::vector<std::string>{"recent"});
}

TEST(RecentFiles, FilesGoneAndNamesThatCannotBeKeptAreLeftOut) {
  const StateHome state;
  const TempFolder folder;
  const std::string kept = folder.WriteText("kept.itm", "");
  const std::string gone = folder.WriteText("gone.itm", "");
  AddRecentFile(kept);
  AddRecentFile(gone);
  std::filesystem::remove(gone);
  for (const std::string& name : {folder.WriteText("two\nlines.itm", ""), std::string("relative.itm"), std::string()}) {
    AddRecentFile(name);
  }
  EXPECT_EQ(ReadRecentFiles(), std::vector<std::string>{kept});
}

}  // namespace
