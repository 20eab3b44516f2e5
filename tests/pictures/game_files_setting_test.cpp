// The remembered place of the game files: where the settings file is, what a later start reads back,
// files that mean no choice, and the order of the places searched.

#include "pictures/game_files_setting.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/user_error.h"
#include "support/temp_folder.h"

namespace {

using namespace kelvorn;

// An absolute xdgConfigHome wins and a relative one is ignored as if unset, so "cfg" gives the
// path under /home/p. With no absolute folder in either field the path is empty, which the reader
// takes as no choice and the writer refuses.
TEST(GameFilesSetting, TheFileIsInTheXdgConfigFolder) {
  const struct {
    SettingsEnvironment environment;
    std::string path;
  } cases[] = {
      {{"/home/p", ""}, "/home/p/.config/kelvorn/kelvorn.conf"},
      {{"/home/p", "/cfg"}, "/cfg/kelvorn/kelvorn.conf"},
      {{"/home/p", "cfg"}, "/home/p/.config/kelvorn/kelvorn.conf"},
      {{"home", "cfg"}, ""},
      {{"", ""}, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SettingsFilePath(c.environment), c.path) << c.environment.home << " " << c.environment.xdgConfigHome;
  }
}

// The caller passes the AppData folder itself, and an empty one gives an empty path, as on the XDG
// side.
TEST(GameFilesSetting, OnWindowsTheFileIsInTheUsersAppData) {
  EXPECT_EQ(WindowsSettingsFilePath("C:\\Users\\p\\AppData\\Roaming"),
            "C:\\Users\\p\\AppData\\Roaming\\Kelvorn\\kelvorn.conf");
  EXPECT_EQ(WindowsSettingsFilePath(""), "");
}

// The place holds a lone byte E9, which is not valid UTF-8, beside a valid C3 A9, a space and an
// "=". It must come back byte for byte: nothing is converted, and only the first "=" of the line
// ends the key.
TEST(GameFilesSetting, TheChoiceIsReadBackAndItsFoldersAreTheUsersAlone) {
  const TempFolder root;
  const std::string file = root.File("config/deeper/kelvorn/kelvorn.conf");
  EXPECT_EQ(ReadChosenGameFiles(file), std::nullopt);
  const std::string place = "/home/p/.wine/drive_c/GOG Games/Diablo \xE9t\xC3\xA9=1";
  RememberChosenGameFiles(file, place);
  EXPECT_EQ(ReadChosenGameFiles(file), place);
  // None of the three folders existed before the write, so each one made on the way must be closed
  // to others, not just the last. The mask drops the file type bits from st_mode.
  for (const char* folder : {"config", "config/deeper", "config/deeper/kelvorn"}) {
    struct stat status {};
    ASSERT_EQ(::stat(root.File(folder).c_str(), &status), 0) << folder;
    EXPECT_EQ(status.st_mode & 0777, 0700u) << folder;
  }
  // A second choice replaces the first. Were the line appended instead, the file would name two
  // places, and that reads back as no choice.
  RememberChosenGameFiles(file, "/games/DIABDAT.MPQ");
  EXPECT_EQ(ReadChosenGameFiles(file), "/games/DIABDAT.MPQ");
}

TEST(GameFilesSetting, ABadOrMissingFileMeansNoChoice) {
  const TempFolder root;
  const struct {
    const char* what;
    // This is a std::string with a given length because one row holds a NUL byte, where a C string
    // would end: 11 bytes of key and "=", 6 of /g/Dia, the NUL, 3 of blo and the line break make
    // 22.
    std::string text;
    std::optional<std::string> place;
  } cases[] = {
      {"a line of its own among others", "# mine\nzoom=2\n\ngame-files=/g/Diablo\nlast", "/g/Diablo"},
      {"lines ending in CR LF", "game-files=/g/Diablo\r\n", "/g/Diablo"},
      {"no line break at the end", "game-files=/g/Diablo", "/g/Diablo"},
      {"an empty file", "", std::nullopt},
      {"a relative place", "game-files=Diablo\n", std::nullopt},
      {"an empty place", "game-files=\n", std::nullopt},
      {"a place with a tab", "game-files=/g/Dia\tblo\n", std::nullopt},
      {"a place with a NUL byte", std::string("game-files=/g/Dia\0blo\n", 22), std::nullopt},
      {"two places", "game-files=/g/Diablo\ngame-files=/h/Diablo\n", std::nullopt},
      {"another key's spelling", "Game-Files=/g/Diablo\n game-files=/g/Diablo\n", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadChosenGameFiles(root.WriteText("kelvorn.conf", c.text)), c.place) << c.what;
  }
  EXPECT_EQ(ReadChosenGameFiles(""), std::nullopt);
  // On POSIX systems a folder can be opened for reading and fails only when it is read, so a
  // successful open is not enough to go by.
  std::filesystem::create_directory(root.File("folder.conf"));
  EXPECT_EQ(ReadChosenGameFiles(root.File("folder.conf")), std::nullopt);
  // A FIFO would block a reader until a writer came: it is refused at once.
  ASSERT_EQ(::mkfifo(root.File("fifo.conf").c_str(), 0600), 0);
  EXPECT_EQ(ReadChosenGameFiles(root.File("fifo.conf")), std::nullopt);
}

// Gives the message of a UserError, or a marker that no expected message equals. An exception of
// another type passes through and fails the test.
std::string RememberError(const std::string& file, const std::string& place) {
  try {
    RememberChosenGameFiles(file, place);
  } catch (const UserError& error) {
    return error.what();
  }
  return "(no error)";
}

TEST(GameFilesSetting, AChoiceThatCannotBeRememberedSaysWhy) {
  const TempFolder root;
  const std::string file = root.File("kelvorn/kelvorn.conf");
  RememberChosenGameFiles(file, "/g/Diablo");
  // The line break would split the setting into two lines, so the name is refused before the good
  // file is touched.
  EXPECT_EQ(RememberError(file, "/g/Dia\nblo"),
            "The choice cannot be remembered: the name /g/Dia\nblo holds a line break or another control character");
  EXPECT_EQ(ReadChosenGameFiles(file), "/g/Diablo") << "the file is left as it was";
  // "plain" is a regular file used here as a parent folder, so the folders below it cannot be
  // made.
  const std::string underAFile = root.WriteText("plain", "") + "/kelvorn/kelvorn.conf";
  EXPECT_EQ(RememberError(underAFile, "/g/Diablo"),
            "The choice cannot be remembered in " + underAFile + ": Invalid filename");
  EXPECT_EQ(RememberError("", "/g/Diablo"),
            "The choice cannot be remembered: neither XDG_CONFIG_HOME nor HOME names a folder");
}

TEST(GameFilesSetting, TheCommandLinesPlaceIsTheOnlyOneElseTheRememberedComesFirst) {
  using Paths = std::vector<std::string>;
  // The defaults keep their own order in each result that has them; a remembered place is put in
  // front and does not replace them.
  const Paths defaults{"/cwd", "/home/p/.local/share/kelvorn"};
  EXPECT_EQ(GameFileCandidates("/given", "/remembered", defaults), Paths{"/given"});
  EXPECT_EQ(GameFileCandidates(std::nullopt, "/remembered", defaults),
            (Paths{"/remembered", "/cwd", "/home/p/.local/share/kelvorn"}));
  EXPECT_EQ(GameFileCandidates(std::nullopt, std::nullopt, defaults), defaults);
}

}  // namespace
