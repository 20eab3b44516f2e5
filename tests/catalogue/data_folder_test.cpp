// Where the catalogue and the help are read from: the current folder, then the XDG data folders.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "../support/environment.h"
#include "../support/temp_folder.h"
#include "catalogue/catalogue.h"
#include "catalogue/data_folder.h"

using namespace kelvorn;

namespace {

using Folders = std::vector<std::string>;

TEST(WindowsDataFolders, TheProgramsFolderThenTheUsers) {
  const std::pair<std::pair<std::string, std::string>, Folders> cases[] = {
      {{"C:\\Games\\Kelvorn", "C:\\Users\\u\\AppData\\Roaming"},
       {"C:\\Games\\Kelvorn", "C:\\Users\\u\\AppData\\Roaming\\Kelvorn"}},
      {{"\\\\server\\tools", ""}, {"\\\\server\\tools"}},
      {{"Kelvorn", "AppData"}, {}},
  };
#ifdef _WIN32
  for (const auto& [given, folders] : cases) EXPECT_EQ(WindowsDataFolders(given.first, given.second), folders);
#else
  // No path of Windows is a full path on POSIX.
  for (const auto& [given, folders] : cases) EXPECT_EQ(WindowsDataFolders(given.first, given.second), Folders{});
#endif
}

// The XDG rules are POSIX's: Windows searches its own folders, above.
#ifndef _WIN32
TEST(InstalledDataFolders, FollowTheXdgRulesAndTheirDefaults) {
  const std::pair<DataSearchEnvironment, Folders> cases[] = {
      {{"/home/u", "", ""}, {"/home/u/.local/share/kelvorn", "/usr/local/share/kelvorn", "/usr/share/kelvorn"}},
      {{"/home/u", "/data", "/a:/b"}, {"/data/kelvorn", "/a/kelvorn", "/b/kelvorn"}},
      // Relative and empty paths are not data folders.
      {{"/home/u", "data", "a::/b:"}, {"/home/u/.local/share/kelvorn", "/b/kelvorn"}},
      {{"", "", "/a"}, {"/a/kelvorn"}},
  };
  for (const auto& [environment, folders] : cases) {
    EXPECT_EQ(InstalledDataFolders(environment), folders)
        << environment.home << " | " << environment.xdgDataHome << " | " << environment.xdgDataDirs;
  }
}

enum Place { Current, Home, First, Second };
constexpr const char* placeFolders[] = {"current", "home/kelvorn", "first/kelvorn", "second/kelvorn"};

// A current folder, a data home and two data folders, in a fresh folder, with a "Data.txt" in those given.
struct SearchFolders {
  explicit SearchFolders(const std::vector<Place>& holding) {
    for (const char* name : placeFolders) std::filesystem::create_directories(root.File(name));
    for (const Place place : holding) root.WriteText(std::string(placeFolders[place]) + "/Data.txt", "");
  }
  std::string Of(Place place) const { return root.File(placeFolders[place]); }
  std::string DataHome() const { return root.File("home"); }
  std::string DataDirs() const { return root.File("first") + ":" + root.File("second"); }

  TempFolder root;
};

TEST(DataFileSearch, TakesTheFirstFolderThatHoldsACatalogue) {
  const std::pair<std::vector<Place>, Place> cases[] = {
      {{Current, Home, First, Second}, Current},  // a user's own catalogue where they start always wins
      {{Home, First, Second}, Home},              // the user's data folder before the installed ones
      {{First, Second}, First},
      {{Second}, Second},
      {{}, Current},  // none anywhere: both files are looked for in the current folder
  };
  for (const auto& [holding, found] : cases) {
    const SearchFolders folders(holding);
    const InFolder inside(folders.Of(Current));
    const DataFiles files = FindDataFiles({"/nowhere", folders.DataHome(), folders.DataDirs()});
    EXPECT_EQ(files.catalogue, found == Current ? "Data.txt" : folders.Of(found) + "/Data.txt") << holding.size();
    EXPECT_EQ(files.help, folders.Of(found) + "/Help.txt") << holding.size();
  }
}

// Sets an environment variable for one test and puts back what it was.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    SetVariable(name, value.c_str());
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;
  ~ScopedVariable() {
    if (old_) {
      SetVariable(name_, old_->c_str());
    } else {
      RemoveVariable(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataFileSearch, LoadCatalogueReadsTheInstalledCopyThatTheProcessEnvironmentNames) {
  const SearchFolders folders({});
  folders.root.WriteText("second/kelvorn/Data.txt", "-- installed\r\n00 - None\r\n");
  const ScopedVariable dataHome("XDG_DATA_HOME", folders.DataHome());
  const ScopedVariable dataDirs("XDG_DATA_DIRS", folders.DataDirs());
  const InFolder inside(folders.Of(Current));
  LoadCatalogue();
  EXPECT_EQ(Catalogue, (Folders{"-- installed", "00 - None"}));
  EXPECT_EQ(FindDataFiles().help, folders.Of(Second) + "/Help.txt");
  Catalogue.clear();
}
#endif

}  // namespace
