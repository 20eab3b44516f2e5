// Finding the game archives: names in any case, the candidates in order, a chosen archive file,
// the archives' search order for each game, and the default folders.

#include "pictures/game_archives.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace {

using namespace kelvorn;
using Paths = std::vector<std::string>;

// The smallest archive that passes the checks of its structure: a header whose two tables are empty.
// Finding the archives reads no more than the header and the tables.
std::vector<std::uint8_t> EmptyArchive(std::uint8_t sectorShift = 3) {
  // The 32 bytes are a format 0 MPQ header: the signature, a header size and an archive size of
  // 32, the version, the sector shift, then both table offsets at 32 and both table counts of 0.
  // The tables therefore start exactly where the file ends and take no bytes. A sector is 512 <<
  // shift bytes, so the default 3 gives 4096; a caller passes another shift to get a header that
  // is well formed but for that one value.
  std::vector<std::uint8_t> bytes = {'M', 'P', 'Q', 0x1A, 32, 0, 0, 0, 32, 0, 0, 0, 0, 0, sectorShift, 0,
                                     32,  0,   0,   0,    32, 0, 0, 0, 0,  0, 0, 0, 0, 0, 0,           0};
  return bytes;
}

// A folder holding such archives of these names.
std::string FolderWith(const TempFolder& root, const std::string& folder, const Paths& names) {
  // The folder is made even when no names are given, so a call with {} yields an empty folder that
  // a test can fill by hand.
  std::filesystem::create_directories(root.File(folder));
  for (const std::string& name : names) root.Write(folder + "/" + name, EmptyArchive());
  return root.File(folder);
}

TEST(FindGameArchives, MatchesTheArchiveNamesInAnyCase) {
  const TempFolder root;
  // The expected values hold bare file names with an empty folder; the loop puts the case's real
  // folder in front of them.
  const std::pair<Paths, GameArchives> cases[] = {
      {{"DIABDAT.MPQ"}, {"", "DIABDAT.MPQ", "", ""}},
      {{"diabdat.mpq", "patch_rt.mpq", "hellfire.mpq"}, {"", "diabdat.mpq", "patch_rt.mpq", "hellfire.mpq"}},
      {{"DiabDat.Mpq", "PATCH_RT.MPQ", "HELLFIRE.MPQ", "hfmonk.mpq", "readme.txt"},
       {"", "DiabDat.Mpq", "PATCH_RT.MPQ", "HELLFIRE.MPQ"}},
      {{"hellfire.mpq"}, {"", "", "", "hellfire.mpq"}},
      // Both spellings side by side: the first in byte order, whatever order the folder lists them in.
      {{"diabdat.mpq", "DIABDAT.MPQ"}, {"", "DIABDAT.MPQ", "", ""}},
  };
  // Each case gets a folder of its own (case0, case1 and so on), so the archives of one case
  // cannot be found by the next.
  int n = 0;
  for (const auto& [names, expected] : cases) {
    const std::string folder = FolderWith(root, "case" + std::to_string(n++), names);
    const GameArchiveSearch search = FindGameArchives({folder});
    // An assertion rather than an expectation, because the lines below dereference the result.
    ASSERT_TRUE(search.found) << names.front();
    // An archive that is not there is expected as "", not as the folder with a slash after it;
    // "diabdat.mpq" in the second case becomes the path of case1 followed by /diabdat.mpq.
    auto in = [&](const std::string& name) { return name.empty() ? name : folder + "/" + name; };
    EXPECT_EQ(search.found->folder, folder);
    EXPECT_EQ(search.found->diablo, in(expected.diablo)) << names.front();
    EXPECT_EQ(search.found->patch, in(expected.patch)) << names.front();
    EXPECT_EQ(search.found->hellfire, in(expected.hellfire)) << names.front();
    EXPECT_EQ(search.lookedIn, Paths{folder});
  }
}

TEST(FindGameArchives, TakesTheFirstCandidateThatHoldsAGame) {
  const TempFolder root;
  const std::string missing = root.File("missing");
  const std::string empty = FolderWith(root, "empty", {"readme.txt"});
  // A patch archive alone does not make a game, so this folder is looked in and left.
  const std::string patchOnly = FolderWith(root, "patch-only", {"patch_rt.mpq"});
  const std::string notAFile = FolderWith(root, "folder-named-so", {});
  // The name is right but it belongs to a folder, which must not be taken for an archive.
  std::filesystem::create_directories(notAFile + "/DIABDAT.MPQ");
  const std::string diablo = FolderWith(root, "diablo", {"DIABDAT.MPQ"});
  // This one would do as well and even holds both games; it loses only because it comes after the
  // Diablo folder.
  const std::string hellfire = FolderWith(root, "hellfire", {"hellfire.mpq", "DIABDAT.MPQ"});

  // Of the eight candidates five end up in lookedIn: the empty string is dropped, the second
  // mention of the empty folder is not repeated, and the Hellfire folder is not reached.
  const GameArchiveSearch search = FindGameArchives({"", missing, empty, patchOnly, notAFile, empty, diablo, hellfire});
  ASSERT_TRUE(search.found);
  EXPECT_EQ(search.found->diablo, diablo + "/DIABDAT.MPQ");
  // Each candidate once, in order, up to the one that held the archives; an empty one is no place.
  EXPECT_EQ(search.lookedIn, (Paths{missing, empty, patchOnly, notAFile, diablo}));

  const GameArchiveSearch none = FindGameArchives({missing, empty, patchOnly});
  EXPECT_FALSE(none.found);
  EXPECT_EQ(none.lookedIn, (Paths{missing, empty, patchOnly}));
  EXPECT_EQ(NoGameArchivesText(none), "No game archive (DIABDAT.MPQ or hellfire.mpq) was found; looked in " + missing +
                                          ", " + empty + ", " + patchOnly);
  // With no candidates the text has its own ending, since "looked in" would have nothing to list.
  EXPECT_EQ(NoGameArchivesText(FindGameArchives({})),
            "No game archive (DIABDAT.MPQ or hellfire.mpq) was found; no folder was given to look in");
}

// Empty or damaged archives, and names that are no file, do not hide good archives further on:
// they are passed over, and each is said. Where nothing better comes, the first folder that held
// the game's archives is taken all the same, so that the pictures name its damage.
TEST(FindGameArchives, PassesOverWhatCannotBeAnArchiveAndSaysWhy) {
  const TempFolder root;
  const std::string empty = FolderWith(root, "empty", {});
  // The lower-case spelling also shows that the message gives the name as it stands in the folder.
  root.WriteText("empty/diabdat.mpq", "");
  const std::string damaged = FolderWith(root, "damaged", {});
  // The header is sound except for its shift of 23, past the limit of 16 that the message names.
  root.Write("damaged/DIABDAT.MPQ", EmptyArchive(23));
  // Three bytes, one short of the four-byte signature. With the archive above, this folder yields
  // two messages.
  root.WriteText("damaged/hellfire.mpq", "MPQ");
  const std::string fifo = FolderWith(root, "fifo", {});
  // Opening a FIFO for reading normally waits until someone writes to it, so a search that opened
  // the file before asking what kind it is would hang here.
  ASSERT_EQ(::mkfifo((fifo + "/DIABDAT.MPQ").c_str(), 0600), 0);
  const std::string dangling = root.File("dangling.mpq");
  std::filesystem::create_symlink(root.File("nowhere"), dangling);
  const std::string loop = root.File("loop.mpq");
  // The link points to itself, so resolving it fails with an error other than that of a missing
  // target, and the message differs too.
  std::filesystem::create_symlink(loop, loop);
  const std::string good = FolderWith(root, "good", {"DIABDAT.MPQ"});

  const GameArchiveSearch search = FindGameArchives({empty, damaged, fifo, dangling, loop, good});
  ASSERT_TRUE(search.found);
  EXPECT_EQ(search.found->folder, good);
  // The messages follow the order of the candidates and, within the damaged folder, name the
  // Diablo archive before the Hellfire one. A candidate that is itself a bad link is named by its
  // own path.
  const Paths passedOver = {
      empty + "/diabdat.mpq is empty",
      damaged + "/DIABDAT.MPQ is damaged: its sector size shift is 23, more than 16",
      damaged + "/hellfire.mpq is not an MPQ archive",
      fifo + "/DIABDAT.MPQ is a FIFO, not an archive",
      dangling + " is a link to nothing",
      loop + " is a loop of links",
  };
  EXPECT_EQ(search.passedOver, passedOver);
  EXPECT_EQ(PassedOverText(search), "passed over: " + passedOver[0] + "; " + passedOver[1] + "; " + passedOver[2] +
                                        "; " + passedOver[3] + "; " + passedOver[4] + "; " + passedOver[5]);

  // The FIFO comes first but does not count as an archive held, so the damaged folder is taken.
  // Its own two faults are then absent from passedOver, while those of the folders before and
  // after it stay.
  const GameArchiveSearch onlyBad = FindGameArchives({fifo, damaged, empty});
  ASSERT_TRUE(onlyBad.found);
  EXPECT_EQ(onlyBad.found->folder, damaged);
  EXPECT_EQ(onlyBad.passedOver, (Paths{passedOver[3], passedOver[0]}));

  // Neither candidate can serve even as a last resort, so nothing is found and the text gives both
  // the places and the reasons. The dangling link is listed as a place although it is no folder.
  const GameArchiveSearch none = FindGameArchives({fifo, dangling});
  EXPECT_EQ(NoGameArchivesText(none), "No game archive (DIABDAT.MPQ or hellfire.mpq) was found; looked in " + fifo +
                                          ", " + dangling + "; passed over: " + passedOver[3] + "; " + passedOver[4]);
}

TEST(FindGameArchives, AChosenArchiveFileIsTakenByItsNameWithTheOthersBesideIt) {
  const TempFolder root;
  const std::string folder = FolderWith(root, "game", {"DIABDAT.MPQ", "Hellfire.mpq", "patch_rt.mpq", "copy.mpq"});
  const struct {
    std::string chosen;
    GameArchives expected;
  } cases[] = {
      {folder + "/Hellfire.mpq", {folder, folder + "/DIABDAT.MPQ", folder + "/patch_rt.mpq", folder + "/Hellfire.mpq"}},
      // A file of another name is the Diablo archive the user means.
      {folder + "/copy.mpq", {folder, folder + "/copy.mpq", folder + "/patch_rt.mpq", folder + "/Hellfire.mpq"}},
  };
  for (const auto& c : cases) {
    // The second candidate must stay untouched: lookedIn holds just the chosen file, by its own
    // path and not its folder's. For copy.mpq the DIABDAT.MPQ beside it gives way, while the patch
    // and Hellfire archives are still picked up.
    const GameArchiveSearch search = FindGameArchives({c.chosen, root.File("other")});
    ASSERT_TRUE(search.found) << c.chosen;
    EXPECT_EQ(search.found->folder, c.expected.folder);
    EXPECT_EQ(search.found->diablo, c.expected.diablo);
    EXPECT_EQ(search.found->patch, c.expected.patch);
    EXPECT_EQ(search.found->hellfire, c.expected.hellfire);
    EXPECT_EQ(search.lookedIn, Paths{c.chosen});
  }
}

TEST(GameArchives, HellfireItemsSearchHellfireFirstAndDiabloItemsNeverSeeIt) {
  const GameArchives all{"/g", "/g/DIABDAT.MPQ", "/g/patch_rt.mpq", "/g/hellfire.mpq"};
  EXPECT_EQ(all.SearchOrder(ItemFormat::Hif), (Paths{"/g/hellfire.mpq", "/g/patch_rt.mpq", "/g/DIABDAT.MPQ"}));
  EXPECT_EQ(all.SearchOrder(ItemFormat::Itm), (Paths{"/g/patch_rt.mpq", "/g/DIABDAT.MPQ"}));
  // A missing archive leaves no empty entry in the order.
  const GameArchives noPatch{"/g", "/g/DIABDAT.MPQ", "", "/g/hellfire.mpq"};
  EXPECT_EQ(noPatch.SearchOrder(ItemFormat::Hif), (Paths{"/g/hellfire.mpq", "/g/DIABDAT.MPQ"}));
  // A Diablo item gets an empty list here rather than falling back on the Hellfire archive.
  const GameArchives hellfireOnly{"/g", "", "", "/g/hellfire.mpq"};
  EXPECT_EQ(hellfireOnly.SearchOrder(ItemFormat::Itm), Paths{});
}

TEST(DefaultGameFolders, FollowTheDataFoldersThenDevilutionThenWine) {
  // The four places tried inside one Wine prefix, in their order.
  const auto wine = [](const std::string& prefix) {
    return Paths{prefix + "/drive_c/GOG Games/Diablo", prefix + "/drive_c/Diablo",
                 prefix + "/drive_c/Program Files (x86)/Diablo", prefix + "/drive_c/Program Files/Diablo"};
  };
  auto join = [](std::initializer_list<Paths> parts) {
    Paths all;
    for (const Paths& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  // The environment's values are the home folder, the user's data folder, the shared data folders,
  // the Wine prefix and the working folder. Where the data values are empty, the XDG defaults
  // stand in: ~/.local/share, then /usr/local/share and /usr/share. The relative "data" in the
  // third case is treated as unset and gives the default too. Without a home, as in the last case,
  // everything below it drops out, the devilution folder and ~/.wine included.
  const std::pair<GameFolderEnvironment, Paths> cases[] = {
      {{"/home/u", "", "", "", "/work"},
       join({{"/work", "/home/u/.local/share/kelvorn", "/usr/local/share/kelvorn", "/usr/share/kelvorn",
              "/home/u/.local/share/diasurgical/devilution"},
             wine("/home/u/.wine")})},
      {{"/home/u", "/data", "/a", "/games/diablo-prefix", "/work"},
       join({{"/work", "/data/kelvorn", "/a/kelvorn", "/data/diasurgical/devilution"},
             wine("/games/diablo-prefix"),
             wine("/home/u/.wine")})},
      // The prefix that is ~/.wine anyway is looked in once; relative paths are no places.
      {{"/home/u", "data", "/a", "/home/u/.wine", ""},
       join({{"/home/u/.local/share/kelvorn", "/a/kelvorn", "/home/u/.local/share/diasurgical/devilution"},
             wine("/home/u/.wine")})},
      {{"", "", "/a", "prefix", "/work"}, {"/work", "/a/kelvorn"}},
  };
  // The lists name folders that this test does not create: a place is listed whether or not it
  // exists, and finding out is left to the search.
  for (const auto& [environment, folders] : cases) {
    EXPECT_EQ(DefaultGameFolders(environment), folders) << environment.home << " | " << environment.winePrefix;
  }
}

TEST(WindowsGameFolders, TheWorkingAndDataFoldersThenDevilutionThenTheInstallFolders) {
  // The drive comes without a backslash ("C:"), which the function must add, or the path would be
  // relative to that drive's current folder. The GOG Galaxy folder follows both Program Files
  // folders and is expected only under the first of the two values.
  const std::pair<WindowsGameFolderEnvironment, Paths> cases[] = {
      {{"D:\\items",
        {"D:\\Kelvorn", "C:\\Users\\p\\AppData\\Roaming\\Kelvorn"},
        "C:\\Users\\p\\AppData\\Roaming",
        "C:",
        "C:\\Program Files (x86)",
        "C:\\Program Files"},
       {"D:\\items", "D:\\Kelvorn", "C:\\Users\\p\\AppData\\Roaming\\Kelvorn",
        "C:\\Users\\p\\AppData\\Roaming\\diasurgical\\devilution", "C:\\GOG Games\\Diablo", "C:\\Diablo",
        "C:\\Program Files (x86)\\Diablo", "C:\\Program Files\\Diablo",
        "C:\\Program Files (x86)\\GOG Galaxy\\Games\\Diablo"}},
      // A 32-bit Windows has one Program Files folder, looked in once; unknown folders are no places.
      {{"", {}, "", "E:", "E:\\Program Files", "E:\\Program Files"},
       {"E:\\GOG Games\\Diablo", "E:\\Diablo", "E:\\Program Files\\Diablo",
        "E:\\Program Files\\GOG Galaxy\\Games\\Diablo"}},
  };
  for (const auto& [environment, folders] : cases) EXPECT_EQ(WindowsGameFolders(environment), folders);
}

TEST(DefaultGameFolders, OfTheProcessStartWithTheWorkingFolder) {
  const TempFolder root;
  // Declared after root and so destroyed before it, while the temporary folder's object is still
  // alive.
  const InFolder inside(root.Path());
  const Paths folders = DefaultGameFolders();
  // Calling front() on an empty list is undefined, so the test must stop here if there is none.
  ASSERT_FALSE(folders.empty());
  // Compared with what the system reports, not with root.Path(), because the two spellings differ
  // when the temporary folder is reached through a link.
  EXPECT_EQ(folders.front(), std::filesystem::current_path().string());
}

}  // namespace
