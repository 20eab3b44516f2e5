// picture and pictures: PNG files of the items' pictures from game archives made here, read back
// with libpng pixel by pixel; the names of the reference sheet's files, which no catalogue line can
// turn into a path; and where the game files are looked for, and what is said when they are not
// found.

#include <png.h>

#include <filesystem>
#include <map>

#include "item_tool_fixture.h"
#include "pictures/game_files_setting.h"
#include "support/shaped_catalogue.h"
#include "support/damaged_archives.h"
#include "support/test_box_art.h"
#include "support/test_game.h"

using namespace kelvorn;

namespace {

// Pixels are stored as four bytes each, row after row from the top without padding, so pixel (x,
// y) starts at 4 * (y * width + x).
struct Png {
  int width = 0;
  int height = 0;
  Bytes rgba;
};

// Uses libpng's simplified reader, which works in two steps: the first reads the header, the
// second the pixels. A file that cannot be opened adds a failure and gives an empty picture, so
// the caller's comparisons fail as well but nothing crashes and the loop goes on.
Png ReadPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    ADD_FAILURE() << path << ": " << image.message;
    return {};
  }
  // The format must be set between the two steps. PNG_IMAGE_SIZE works out the buffer from it, and
  // the second step converts whatever the file holds to it.
  image.format = PNG_FORMAT_RGBA;
  Png png{static_cast<int>(image.width), static_cast<int>(image.height), Bytes(PNG_IMAGE_SIZE(image))};
  // No background colour is needed because the alpha channel is kept, and a row stride of 0 asks
  // for tightly packed rows, which is what the size of the buffer assumes.
  if (!png_image_finish_read(&image, nullptr, png.rgba.data(), 0, nullptr))
    ADD_FAILURE() << path << ": " << image.message;
  return png;
}

// The seed tells which archive the picture must have come from, 1 for DIABDAT.MPQ and 2 for
// hellfire.mpq, as the same Graphic is drawn differently in each. The place is dereferenced
// unchecked, so pass only a Graphic that has one.
void ExpectPng(const std::string& path, int graphic, int seed, bool tinted) {
  const GraphicPlace place = *GraphicPlaceOf(graphic);
  const Png png = ReadPng(path);
  EXPECT_EQ(png.width, place.width) << path;
  EXPECT_EQ(png.height, place.height) << path;
  EXPECT_EQ(png.rgba, ExpectedPicture(graphic, seed, tinted)) << path;
}

// The game folder "game" holds hellfire.mpq, drawn with seed 2, and DIABDAT.MPQ, drawn with seed 1.
// Every run sees folders of the test's own only, as the places the game files are looked for.
class Pictures : public ItemTool {
 protected:
  // Both archives hold a full set of pictures, so a picture taken from the wrong one shows up as
  // wrong pixels and not as a missing file.
  void SetUp() override {
    std::filesystem::create_directory(folder.File("game"));
    WriteTestArchive(folder.File("game/hellfire.mpq"), FullGame(2));
    WriteTestArchive(folder.File("game/DIABDAT.MPQ"), FullGame(1));
  }

  // Points the home, configuration and data folders into the test's folder, so that a game
  // installed on the machine cannot change a result. Most of these folders do not exist unless a
  // test makes them.
  ProgramRun RunHere(const std::vector<std::string>& arguments) const {
    return Run(arguments,
               {"HOME=" + folder.File("home"), "XDG_CONFIG_HOME=" + folder.File("config"),
                "XDG_DATA_HOME=" + folder.File("data"), "XDG_DATA_DIRS=" + folder.File("shared"), "WINEPREFIX="});
  }
  // Does what Expect does, but through a process of its own, since the in-process run takes no
  // environment and these tests depend on one.
  void ExpectRun(const ToolCase& c) const {
    std::string command;
    for (const std::string& argument : c.arguments) command += " " + argument;
    const ProgramRun run = RunHere(c.arguments);
    EXPECT_EQ(run.status, c.status) << command << "\n" << run.err;
    EXPECT_EQ(run.out, c.out) << command;
    EXPECT_EQ(run.err, c.err) << command;
  }

  // The other fields stay zero. UseAllowed decides the tint: an item that is not usable is drawn
  // red.
  std::string Item(const std::string& name, ItemFormat format, std::int32_t graphic, bool usable) const {
    return WriteItem(name, format, [&](RecordView& item) {
      item.SetWord(FieldId::Graphic, graphic);
      item.SetWord(FieldId::UseAllowed, usable ? 1 : 0);
    });
  }
};

TEST_F(Pictures, PictureIsTheItemsPictureRedWhenUnusableUnlessUntinted) {
  Item("sword.itm", ItemFormat::Itm, 0x3C, true);
  Item("plate.hif", ItemFormat::Hif, 0xE1, false);
  Item("ring.hif", ItemFormat::Hif, 0x0C, false);
  // The format of the item picks the archive: ring.hif must come out with seed 2 although Diablo
  // has a Graphic 0C too. Naming one archive instead of the folder must not change that choice.
  const struct {
    std::vector<std::string> arguments;
    int graphic, seed;
    bool tinted;
  } cases[] = {
      {{"picture", "sword.itm", "-o", "out.png", "--game-files", "game"}, 0x3C, 1, false},
      {{"picture", "plate.hif", "-o", "out.png", "--game-files", "game"}, 0xE1, 2, true},
      {{"picture", "plate.hif", "--no-tint", "--output", "out.png", "--game-files", "game"}, 0xE1, 2, false},
      {{"picture", "ring.hif", "-o", "out.png", "--game-files", "game/hellfire.mpq"}, 0x0C, 2, true},
      // Chosen as an archive, the others are taken from beside it.
      {{"picture", "sword.itm", "-o", "out.png", "--game-files", "game/DIABDAT.MPQ"}, 0x3C, 1, false},
  };
  // Every case writes to the same out.png. Neighbouring cases expect different pictures, so a file
  // left over from the case before cannot pass for a new one.
  for (const auto& c : cases) {
    ExpectRun({c.arguments, 0, "", ""});
    ExpectPng(folder.File("out.png"), c.graphic, c.seed, c.tinted);
  }
}

// The codes of the files in a folder of pictures, by their names' first two characters, each
// checked to hold its Graphic's picture.
std::map<int, std::string> PicturesIn(const std::string& folder, int seed) {
  // Two files with the same code would end up as one entry, so the size that callers check is the
  // number of different codes and not of files.
  std::map<int, std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename();
    // A name that does not start with a hexadecimal digit makes stoi throw, which fails the test.
    const int code = std::stoi(name.substr(0, 2), nullptr, 16);
    names[code] = name;
    // The sheet shows pictures as such and not the items of a hero, so none is expected to be
    // tinted.
    ExpectPng(entry.path(), code, seed, false);
  }
  return names;
}

TEST_F(Pictures, PicturesWritesEveryGraphicOfTheGameNamedByCodeAndCatalogueName) {
  // Starts from a well-formed catalogue and then spoils single lines, each with one thing that a
  // file name cannot take over as it stands.
  std::vector<std::string> lines = ShapedCatalogue(55, 89, 16, 110);
  constexpr int graphics = 53;  // the catalogue line of Graphic 00
  lines[graphics + 0x0C] = "0C - Ring, \"of\" Truth (1x1)";
  lines[graphics + 0x3C] = "3C - ../../evil";
  // The literal is split because a hexadecimal escape takes in all the hexadecimal digits that
  // follow: written together, \x01 and c would become the one character 1C. The slash, the control
  // character and the byte 81 must each turn into an underscore.
  lines[graphics + 0x3D] =
      "3D - a/b\x01"
      "c\x81";
  lines[graphics + 0x3E] = "-- no line names 3E";
  lines[graphics + 0x3F] = "3F - " + std::string(300, '\xE9');
  folder.WriteText("Data.txt", CatalogueText(lines));
  // Builds the longest name that fits 255 bytes with the 4 of ".png". From the 3 bytes of "3F ",
  // 124 letters of 2 bytes each reach 251, so the cut falls between letters and never inside one.
  std::string longName = "3F ";
  while (longName.size() + 2 <= 255 - 4) longName += "\xC3\xA9";  // é in UTF-8, whole
  // What each line must become: slashes are replaced and the second of two dots as well, while
  // quotes and brackets stay. The line for 3E does not begin with its code, so the file is named
  // by the code alone.
  const std::pair<int, std::string> named[] = {
      {0x00, "00 line 53.png"},
      {0x0C, "0C Ring, \"of\" Truth (1x1).png"},
      {0x3C, "3C .__.__evil.png"},
      {0x3D, "3D a_b_c_.png"},
      {0x3E, "3E.png"},
      {0x3F, longName + ".png"},
  };

  ExpectRun(
      {{"--catalogue", "Data.txt", "pictures", "-o", "sheet", "--game", "diablo", "--game-files", "game"}, 0, "", ""});
  const std::map<int, std::string> diablo = PicturesIn(folder.File("sheet"), 1);
  // Diablo's codes run from 00 to A7, which is 167, so 168 pictures with A7 as the last code mean
  // that there is no gap.
  EXPECT_EQ(diablo.size(), 168u);
  EXPECT_EQ(diablo.rbegin()->first, 0xA7);
  for (const auto& [code, name] : named) EXPECT_EQ(diablo.at(code), name);
  // The renamed file lies inside sheet. An entry with that word directly in the test's folder
  // would mean that the name had been followed as a path.
  for (const std::string& name : folder.Names()) EXPECT_EQ(name.find("evil"), std::string::npos) << name;

  // Hellfire's by default, into a folder that exists, with the catalogue of the working folder.
  std::filesystem::create_directory(folder.File("hellfire"));
  // Neither --game nor --catalogue is given here, so this run rests on the defaults.
  ExpectRun({{"pictures", "--output", "hellfire", "--game-files", "game"}, 0, "", ""});
  const std::map<int, std::string> hellfire = PicturesIn(folder.File("hellfire"), 2);
  EXPECT_EQ(hellfire.size(), 227u);
  EXPECT_EQ(hellfire.at(0xE1), "E1 line 278.png");
}

TEST_F(Pictures, WhereTheGameFilesAreLookedForAndFailures) {
  Item("sword.itm", ItemFormat::Itm, 0x3C, true);
  // Hellfire's 227 pictures end at E2, so E5 is a code that the item can store but no archive can
  // draw.
  Item("far.hif", ItemFormat::Hif, 0xE5, true);
  folder.WriteText("plain", "");
  // The places in the order in which they are searched, beginning with the working folder. The
  // message must list them all, so a place added to the search or moved within it has to be
  // changed here as well.
  const std::string looked =
      folder.Path() + ", " + folder.File("data/kelvorn") + ", " + folder.File("shared/kelvorn") + ", " +
      folder.File("data/diasurgical/devilution") + ", " + folder.File("home/.wine/drive_c/GOG Games/Diablo") + ", " +
      folder.File("home/.wine/drive_c/Diablo") + ", " + folder.File("home/.wine/drive_c/Program Files (x86)/Diablo") +
      ", " + folder.File("home/.wine/drive_c/Program Files/Diablo");
  const std::string none = "kelvorn-item: No game archive (DIABDAT.MPQ or hellfire.mpq) was found; looked in ";
  // Status 1 stands for a file or folder that cannot be used and 2 for arguments that are wrong in
  // themselves.
  const ToolCase cases[] = {
      {{"picture", "sword.itm", "-o", "out.png"}, 1, "", none + looked + "\n"},
      {{"pictures", "-o", "sheet"}, 1, "", none + looked + "\n"},
      {{"picture", "sword.itm", "-o", "out.png", "--game-files", "nowhere"}, 1, "", none + "nowhere\n"},
      {{"picture", "far.hif", "-o", "out.png", "--game-files", "game"},
       1,
       "",
       "kelvorn-item: far.hif: The game files have no picture for Graphic E5\n"},
      {{"picture", "sword.itm", "-o", "none/out.png", "--game-files", "game"},
       1,
       "",
       "kelvorn-item: none/out.png: Invalid filename\n"},
      {{"picture", "missing.itm", "-o", "out.png", "--game-files", "game"},
       1,
       "",
       "kelvorn-item: missing.itm: File not found\n"},
      {{"pictures", "-o", "plain", "--game-files", "game"},
       1,
       "",
       "kelvorn-item: plain: This is a file, not a folder: -o names the folder to write the pictures in\n"},
      {{"picture", "sword.itm", "-o", "game", "--game-files", "game"},
       1,
       "",
       "kelvorn-item: game: This is a folder, not a file: -o names the PNG file to write\n"},
      {{"pictures", "-o", "sheet", "--game", "doom", "--game-files", "game"},
       2,
       "",
       "kelvorn-item: --game: doom not in {hellfire,diablo}\nRun with --help for more information.\n"},
      {{"picture", "sword.itm"}, 2, "", "kelvorn-item: --output is required\nRun with --help for more information.\n"},
  };
  for (const ToolCase& c : cases) ExpectRun(c);
  // No refused run may leave an empty or half-written result behind, whether a picture or a folder
  // for the sheet.
  EXPECT_FALSE(std::filesystem::exists(folder.File("out.png")));
  EXPECT_FALSE(std::filesystem::exists(folder.File("sheet")));

  // The place chosen in the editor's item card window is looked in first.
  RememberChosenGameFiles(folder.File("config/kelvorn/kelvorn.conf"), folder.File("game"));
  ExpectRun({{"picture", "sword.itm", "-o", "out.png"}, 0, "", ""});
  ExpectPng(folder.File("out.png"), 0x3C, 1, false);
}

// Each damaged archive is said to be so, by its name, in one line; the tool itself ends as it always
// does, whatever became of the reader.
TEST_F(Pictures, ADamagedArchiveIsSaidToBeDamaged) {
  Item("sword.itm", ItemFormat::Itm, 0x3C, true);
  std::filesystem::create_directory(folder.File("damaged"));
  // Each round overwrites the same DIABDAT.MPQ, so the command stays the same and only the reason
  // in its message changes.
  for (const DamagedArchive& damaged : DamagedArchives()) {
    WriteDamagedArchive(folder.File("damaged/DIABDAT.MPQ"), damaged);
    ExpectRun({{"picture", "sword.itm", "-o", "out.png", "--game-files", "damaged"},
               1,
               "",
               "kelvorn-item: sword.itm: The game files have no picture for Graphic 3C: damaged/DIABDAT.MPQ " +
                   damaged.reason + "\n"});
    // The picture must not be created before the archive has been read, or a failed run would
    // leave a file behind.
    EXPECT_FALSE(std::filesystem::exists(folder.File("out.png"))) << damaged.what;
  }
}

TEST_F(Pictures, PictureGoesToStandardOutputForADash) {
  Item("sword.itm", ItemFormat::Itm, 0x3C, true);
  ExpectRun({{"picture", "sword.itm", "-o", "out.png", "--game-files", "game"}, 0, "", ""});
  // The file written by the first run is the measure for the second: standard output must carry
  // the same bytes and nothing more. The string is built from a range because a PNG contains zero
  // bytes.
  const Bytes file = TempFolder::Read(folder.File("out.png"));
  ExpectRun(
      {{"picture", "sword.itm", "-o", "-", "--game-files", "game"}, 0, std::string(file.begin(), file.end()), ""});
  // The dash must not be taken for the name of a file.
  EXPECT_FALSE(std::filesystem::exists(folder.File("-")));
}

TEST_F(Pictures, PicturesAreDiablosWhereThereIsNoHellfireArchiveAndSaySo) {
  std::filesystem::remove(folder.File("game/hellfire.mpq"));
  folder.WriteText("Data.txt", CatalogueText(ShapedCatalogue(55, 89, 16, 110)));
  // Hellfire is the default game, so without its archive the run falls back to Diablo. It still
  // ends with 0, and a note tells the user which pictures these are.
  ExpectRun({{"pictures", "-o", "sheet", "--game-files", "game"},
             0,
             "",
             "kelvorn-item: note: there is no hellfire.mpq in game: these are Diablo's pictures\n"});
  const std::map<int, std::string> diablo = PicturesIn(folder.File("sheet"), 1);
  EXPECT_EQ(diablo.size(), 168u);
}

// An archive that cannot be used is named once, not once for each of its pictures; the pictures of
// the other CEL file are still written.
TEST_F(Pictures, PicturesNameAnArchiveThatCannotBeUsedOnce) {
  const std::vector<DamagedArchive> damaged = DamagedArchives();
  folder.WriteText("Data.txt", CatalogueText(ShapedCatalogue(55, 89, 16, 110)));
  // Replaces the intact archive with the first of the damaged ones, while hellfire.mpq stays
  // intact beside it.
  folder.Write("game/DIABDAT.MPQ", damaged.front().bytes);
  ExpectRun({{"pictures", "-o", "sheet", "--game", "diablo", "--game-files", "game"},
             1,
             "",
             "kelvorn-item: game/DIABDAT.MPQ " + damaged.front().reason + "\n"});
  // The folder is made before the archive turns out to be unusable, so it exists but must hold no
  // picture.
  EXPECT_TRUE(std::filesystem::is_empty(folder.File("sheet")));

  // hellfire.mpq holds only the second file: the first is looked for in DIABDAT.MPQ too.
  std::filesystem::remove(folder.File("game/hellfire.mpq"));
  // Leaves out the first CEL file, so the pictures below 168 have to be looked for in the damaged
  // DIABDAT.MPQ, while those of the second come from here.
  WriteTestArchive(folder.File("game/hellfire.mpq"),
                   {{Objcurs2, CelFileOf(CelFile::Objcurs2, 2)}, {TownPal, PaletteFile(2)}});
  ExpectRun({{"pictures", "-o", "hellfire", "--game-files", "game"},
             1,
             "",
             "kelvorn-item: game/DIABDAT.MPQ " + damaged.front().reason + "\n"});
  const std::map<int, std::string> hellfire = PicturesIn(folder.File("hellfire"), 2);
  // The first 168 of Hellfire's 227 pictures are lost with the damaged archive and 59 remain,
  // beginning with code 168. The run ends with 1 although it wrote these.
  EXPECT_EQ(hellfire.size(), 59u);
  EXPECT_EQ(hellfire.begin()->first, 168);
}

// A settings file that names no place is named among what was passed over, and so is anything that
// cannot be the game's archive.
TEST_F(Pictures, ASettingsFileThatNamesNoPlaceSaysWhy) {
  Item("sword.itm", ItemFormat::Itm, 0x3C, true);
  const std::string settings = folder.File("config/kelvorn/kelvorn.conf");
  std::filesystem::create_directories(folder.File("config/kelvorn"));
  std::filesystem::create_directories(folder.File("data/kelvorn"));
  // An empty file in the second place searched: it has the right name, so the search ends there
  // and the error speaks of this file instead of listing places.
  folder.WriteText("data/kelvorn/DIABDAT.MPQ", "");
  const std::string looked =
      folder.Path() + ", " + folder.File("data/kelvorn") + ", " + folder.File("shared/kelvorn") + ", " +
      folder.File("data/diasurgical/devilution") + ", " + folder.File("home/.wine/drive_c/GOG Games/Diablo") + ", " +
      folder.File("home/.wine/drive_c/Diablo") + ", " + folder.File("home/.wine/drive_c/Program Files (x86)/Diablo") +
      ", " + folder.File("home/.wine/drive_c/Program Files/Diablo");
  // The last text is built with its length of 8 because a plain literal would end at its first
  // zero byte, and it is split so that the E is not read as part of the escape \x7F.
  const struct {
    const char* what;
    std::string text;
    std::string problem;
  } cases[] = {
      {"two places", "game-files=" + folder.File("game") + "\ngame-files=/else\n",
       "has more than one game-files= line"},
      {"a relative place", "game-files=game\n", "names no full path: game-files=game"},
      {"a control character", "game-files=/ga\tme\n", "has a control character in its game-files= line"},
      {"no text",
       std::string("\x7F"
                   "ELF\x02\x01\0\0",
                   8),
       "is not a text file"},
  };
  for (const auto& c : cases) {
    folder.WriteText("config/kelvorn/kelvorn.conf", c.text);
    // The empty DIABDAT.MPQ is taken, nothing better being found, and named when it is read.
    ExpectRun({{"picture", "sword.itm", "-o", "out.png"},
               1,
               "",
               "kelvorn-item: note: passed over: the settings file " + settings + " " + c.problem + "\n" +
                   "kelvorn-item: sword.itm: The game files have no picture for Graphic 3C: " +
                   folder.File("data/kelvorn/DIABDAT.MPQ") + " is empty\n"});
  }
  // With the empty archive gone nothing is found at all, so the passed-over settings file is named
  // within the error itself and no longer in a note. The file still holds the text of the last
  // case, which is why the message says it is not a text file.
  std::filesystem::remove(folder.File("data/kelvorn/DIABDAT.MPQ"));
  ExpectRun({{"picture", "sword.itm", "-o", "out.png"},
             1,
             "",
             "kelvorn-item: No game archive (DIABDAT.MPQ or hellfire.mpq) was found; looked in " + looked +
                 "; passed over: the settings file " + settings + " is not a text file\n"});
}

// card --png: the game's drawing of the boxes at the scale asked for, the unique box beside the
// information box for an identified unique; what is missing is said.
TEST_F(Pictures, CardPngIsTheGamesDrawingOfTheBoxes) {
  // A folder apart from "game", whose archives lack the art of the boxes. The refusals below use
  // "game" for just that reason.
  std::filesystem::create_directory(folder.File("boxes"));
  std::vector<TestArchiveFile> files = FullGame(1);
  for (const TestArchiveFile& file : box_art::BoxArtFiles()) files.push_back(file);
  WriteTestArchive(folder.File("boxes/DIABDAT.MPQ"), files);
  WriteItem("cap.itm", ItemFormat::Itm, [](RecordView& record) {
    // The first pair names its type, and the bare braces after it are converted to the same one.
    for (const auto& [field, value] :
         {std::pair(FieldId::ItemClass, 2), {FieldId::Armor, 3}, {FieldId::Durability, 15}})
      record.SetValue(field, value);
    record.SetNameField(FieldId::Name, StoreName("Cap"));
  });
  // Identified and of unique quality, which together bring up the second box; the cap has neither
  // and gets one box.
  WriteItem("cleaver.itm", ItemFormat::Itm, [](RecordView& record) {
    for (const auto& [field, value] : {std::pair(FieldId::Identified, 1),
                                       {FieldId::Quality, 2},
                                       {FieldId::ItemClass, 1},
                                       {FieldId::UniqueNumber, 0},
                                       {FieldId::AddStr, 10}})
      record.SetValue(field, value);
  });

  ExpectRun({{"card", "cap.itm", "--png", "-o", "one.png", "--game-files", "boxes"}, 0, "", ""});
  const Png one = ReadPng(folder.File("one.png"));
  // ASSERT and not EXPECT, because the code below indexes into the pixels and would read past the
  // end of a smaller picture.
  ASSERT_EQ(one.width, 288);
  ASSERT_EQ(one.height, 60);
  // The box's top-left pixel is the panel's at x 177 of its row 62, in the town palette.
  const Bytes palette = PaletteFile(1);
  // The test panel gives pixel (x, y) the palette index (5x + 11y) modulo 256. For (177, 62) that
  // is 885 + 682 = 1567, which leaves 31, so the colour is in palette bytes 93 to 95.
  const std::size_t ground = (177 * 5 + 62 * 11) % 256;
  EXPECT_EQ(Bytes(one.rgba.begin(), one.rgba.begin() + 4),
            Bytes({palette[3 * ground], palette[3 * ground + 1], palette[3 * ground + 2], 255}));

  ExpectRun({{"card", "cap.itm", "--png", "-o", "two.png", "--scale", "2", "--game-files", "boxes"}, 0, "", ""});
  const Png two = ReadPng(folder.File("two.png"));
  ASSERT_EQ(two.width, 576);
  ASSERT_EQ(two.height, 120);
  // Scaling must repeat pixels without blending them: at scale 2, pixel (5, 3) is pixel (2, 1) of
  // the small picture. ASSERT stops at the first difference, as there are 69120 pixels that could
  // each report one.
  for (int y = 0; y < two.height; ++y) {
    for (int x = 0; x < two.width; ++x) {
      const auto big = two.rgba.begin() + 4 * (y * two.width + x);
      const auto small = one.rgba.begin() + 4 * ((y / 2) * one.width + x / 2);
      ASSERT_TRUE(std::equal(big, big + 4, small)) << x << ", " << y;
    }
  }

  ExpectRun({{"card", "cleaver.itm", "--png", "-o", "unique.png", "--game-files", "boxes"}, 0, "", ""});
  const Png unique = ReadPng(folder.File("unique.png"));
  // The information box is 288 wide as before, followed by a gap of 8 and the unique box of 271.
  // The height is no longer the 60 of the cap's box alone.
  EXPECT_EQ(unique.width, 288 + 8 + 271);
  EXPECT_EQ(unique.height, 303);

  // The first two fail on the game files and end with 1, the others on their arguments and end
  // with 2. None gets as far as writing out.png, which the last check confirms.
  const ToolCase refused[] = {
      {{"card", "cap.itm", "--png", "-o", "out.png", "--game-files", "game"},
       1,
       "",
       "kelvorn-item: cap.itm: CtrlPan\\SmalText.CEL is in none of the archives searched (DIABDAT.MPQ in game)\n"},
      {{"card", "cap.itm", "--png", "-o", "out.png", "--game-files", "nowhere"},
       1,
       "",
       "kelvorn-item: No game archive (DIABDAT.MPQ or hellfire.mpq) was found; looked in nowhere\n"},
      {{"card", "cap.itm", "cleaver.itm", "--png", "-o", "out.png"},
       2,
       "",
       "kelvorn-item: --png: draws the box of one FILE\nRun with --help for more information.\n"},
      {{"card", "cap.itm", "--png"},
       2,
       "",
       "kelvorn-item: --png requires --output\nRun with --help for more information.\n"},
      {{"card", "cap.itm", "--png", "-o", "out.png", "--scale", "9"},
       2,
       "",
       "kelvorn-item: --scale: Value 9 not in range 1 to 8\nRun with --help for more information.\n"},
  };
  for (const ToolCase& c : refused) ExpectRun(c);
  EXPECT_FALSE(std::filesystem::exists(folder.File("out.png")));
}

}  // namespace
