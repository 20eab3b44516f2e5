// Item pictures from archives made here with StormLib: every Graphic from its frame of the right
// file at its table size, the archives searched in the game's order, names in any case, the red
// tint, nothing read before it is needed, and bad game files as one table of cases.

#include "pictures/game_pictures.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "pictures/game_archives.h"
#include "pictures/game_box_art.h"
#include "pictures/game_box_drawing.h"
#include "pictures/game_boxes.h"
#include "pictures/graphic_place.h"
#include "pictures/picture_error.h"
#include "support/temp_folder.h"
#include "support/test_box_art.h"
#include "support/test_archive.h"
#include "support/test_game.h"
#include "support/unprivileged.h"

namespace {

using namespace kelvorn;

// A game folder in a fresh temporary folder.
struct GameFolder {
  // Tests declare the GameFolder before the GamePictures made from it, so the folder object
  // outlives the pictures, which open archives by path only when asked.
  TempFolder root;

  std::string Path() const { return root.Path(); }
  std::string Archive(const std::string& name, const std::vector<TestArchiveFile>& files) const {
    WriteTestArchive(root.File(name), files);
    return root.File(name);
  }
  // Looks only in this folder. The check is EXPECT and not ASSERT because ASSERT returns without a
  // value, which a function with a result cannot do; a failed search goes on with empty archives
  // and shows up in the later checks too.
  GamePictures Pictures() const {
    const GameArchiveSearch search = FindGameArchives({Path()});
    EXPECT_TRUE(search.found) << Path();
    return GamePictures(search.found.value_or(GameArchives{}));
  }
};

// The two seeds are apart because the frame and the palette may come from different archives: seed
// marks the one that gave the CEL file, paletteSeed the one that gave Town.pal. The graphic must
// have a place in the table, as the lookup is dereferenced unchecked.
void ExpectPicture(GamePictures& pictures, int graphic, ItemFormat game, bool usable, int seed, int paletteSeed) {
  const GraphicPlace place = *GraphicPlaceOf(graphic);
  const RgbaPicture picture = pictures.Picture(graphic, game, usable);
  EXPECT_EQ(picture.width, place.width) << graphic;
  EXPECT_EQ(picture.height, place.height) << graphic;
  // The expected colours are worked out from the seeds by the test support, with the tint when the
  // item is not usable, so one comparison covers frame, palette and colour map.
  EXPECT_EQ(picture.rgba, ExpectedRgba(PicturePixels(graphic, seed), PaletteFile(paletteSeed), !usable))
      << "Graphic " << graphic << (usable ? "" : " tinted");
}

// Only a PictureError becomes text. Any other exception leaves the function and fails the test, so
// a wrong error type cannot pass for a right message.
std::string PictureErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const PictureError& error) {
    return error.what();
  }
  return "(no error)";
}

// The test archives are made as the game's are believed to be (catalogue facts, item_graphics.md):
// no "(listfile)", every file imploded and encrypted.
TEST(TestArchives, AreMadeAsTheGamesAre) {
  const GameFolder game;
  const std::string path = game.Archive("DIABDAT.MPQ", FullGame(9));
  HANDLE archive = nullptr;
  // Opened with StormLib directly, so this checks the archives the other tests rest on without
  // going through GamePictures. ASSERT stops here on failure, since the calls below need a valid
  // handle.
  ASSERT_TRUE(SFileOpenArchive(path.c_str(), 0, STREAM_FLAG_READ_ONLY, &archive));
  EXPECT_FALSE(SFileHasFile(archive, "(listfile)"));
  EXPECT_FALSE(SFileHasFile(archive, "(attributes)"));
  for (const char* name : {Objcurs, Objcurs2, TownPal, InfraTrn}) {
    HANDLE file = nullptr;
    ASSERT_TRUE(SFileOpenFileEx(archive, name, SFILE_OPEN_FROM_MPQ, &file)) << name;
    DWORD flags = 0;
    EXPECT_TRUE(SFileGetFileInfo(file, SFileInfoFlags, &flags, sizeof flags, nullptr));
    // The mask includes MPQ_FILE_COMPRESS although it is not expected: the comparison thus also
    // demands that this flag is clear, and a file packed by the other method fails.
    EXPECT_EQ(flags & (MPQ_FILE_IMPLODE | MPQ_FILE_COMPRESS | MPQ_FILE_ENCRYPTED),
              MPQ_FILE_IMPLODE | MPQ_FILE_ENCRYPTED)
        << name;
    SFileCloseFile(file);
  }
  SFileCloseArchive(archive);
}

TEST(GamePictures, EveryHellfireGraphicComesFromItsFrameAtItsTableSize) {
  const GameFolder game;
  // With hellfire.mpq alone in the folder, both CEL files, the palette and every frame have to
  // come from it.
  game.Archive("hellfire.mpq", FullGame(1));
  GamePictures pictures = game.Pictures();
  for (int graphic = 0; graphic < GraphicCount; ++graphic)
    ExpectPicture(pictures, graphic, ItemFormat::Hif, true, 1, 1);
}

TEST(GamePictures, DiabloItemsHaveTheGraphicsOfObjcursOnly) {
  const GameFolder game;
  game.Archive("DIABDAT.MPQ", FullGame(2));
  GamePictures pictures = game.Pictures();
  // Graphics 0 to 167 are open to Diablo items. 168, which is A8 in hexadecimal, is the first
  // refused, although this archive does hold Objcurs2.CEL: the item's format decides, not a
  // missing file.
  for (int graphic = 0; graphic < 168; ++graphic) ExpectPicture(pictures, graphic, ItemFormat::Itm, true, 2, 2);
  EXPECT_EQ(
      PictureErrorOf([&] { pictures.Picture(168, ItemFormat::Itm, true); }),
      "The game files have no picture for Graphic A8: it is one of Hellfire's graphics, and this is a Diablo item");
}

TEST(GamePictures, UnusableItemsAreTintedThroughTheColourMap) {
  const GameFolder game;
  game.Archive("hellfire.mpq", FullGame(3));
  GamePictures pictures = game.Pictures();
  // The list takes in both ends, 0 and 226, and both sides of the step from Objcurs.CEL to
  // Objcurs2.CEL, 167 and 168.
  for (const int graphic : {0, 0x3C, 0x8B, 167, 168, 0xD0, 226}) {
    // The tinted picture is asked for first and the plain one after it from the same object, so a
    // tint that altered the kept frame or palette would spoil the second.
    ExpectPicture(pictures, graphic, ItemFormat::Hif, false, 3, 3);
    ExpectPicture(pictures, graphic, ItemFormat::Hif, true, 3, 3);
  }
}

TEST(GamePictures, HellfireItemsSearchHellfireThenThePatchThenDiablo) {
  const GameFolder game;
  // hellfire.mpq draws with seed 1, DIABDAT.MPQ with seed 2; the palettes are in the patch (seed 5)
  // and in DIABDAT.MPQ (seed 2); only DIABDAT.MPQ holds the colour map.
  game.Archive("hellfire.mpq",
               {{Objcurs, CelFileOf(CelFile::Objcurs, 1)}, {Objcurs2, CelFileOf(CelFile::Objcurs2, 1)}});
  // The patch has only a palette, so a search must go on file by file: an archive that lacks one
  // file is passed over for that file alone.
  game.Archive("patch_rt.mpq", {{TownPal, PaletteFile(5)}});
  game.Archive("DIABDAT.MPQ",
               {{Objcurs, CelFileOf(CelFile::Objcurs, 2)}, {TownPal, PaletteFile(2)}, {InfraTrn, ColourMapFile()}});
  GamePictures pictures = game.Pictures();
  // The unusable round also needs the colour map, which is found only in the last archive
  // searched.
  for (const bool usable : {true, false}) {
    // The frame comes from hellfire.mpq, seed 1. That archive has no palette, so the patch gives
    // it, seed 5, before DIABDAT.MPQ is asked.
    ExpectPicture(pictures, 0x3C, ItemFormat::Hif, usable, 1, 5);
    ExpectPicture(pictures, 0xC8, ItemFormat::Hif, usable, 1, 5);
    // The same graphic for a Diablo item skips hellfire.mpq and takes its frame from DIABDAT.MPQ,
    // seed 2, yet the palette is still the patch's, since the patch comes before DIABDAT.MPQ for
    // both formats.
    ExpectPicture(pictures, 0x3C, ItemFormat::Itm, usable, 2, 5);
  }
}

TEST(GamePictures, ArchiveAndFileNamesMatchInAnyCase) {
  const GameFolder game;
  // Names inside the archive as another tool may have stored them; the archive named as on the CD.
  game.Archive("DIABDAT.MPQ", {{"data\\inv\\objcurs.cel", CelFileOf(CelFile::Objcurs, 4)},
                               {"LEVELS\\TOWNDATA\\TOWN.PAL", PaletteFile(4)}});
  game.Archive("HellFire.MPQ", {{"DATA\\INV\\OBJCURS2.CEL", CelFileOf(CelFile::Objcurs2, 4)}});
  GamePictures pictures = game.Pictures();
  ExpectPicture(pictures, 0x10, ItemFormat::Itm, true, 4, 4);
  // HellFire.MPQ holds no palette, so this picture joins a frame from one archive with colours
  // from the other, both found under names in another case.
  ExpectPicture(pictures, 0xD8, ItemFormat::Hif, true, 4, 4);
}

TEST(GamePictures, NothingIsReadBeforeThePictureAndTheFilesAreKeptWhileTheArchiveStaysAsItWas) {
  const GameFolder game;
  const std::string archive = game.Archive("DIABDAT.MPQ", FullGame(6));
  const GameArchives found = *FindGameArchives({game.Path()}).found;
  // Nothing is opened when the pictures are made, even for archives that are not there.
  GamePictures missing(GameArchives{"/nowhere", "/nowhere/DIABDAT.MPQ", "", ""});
  EXPECT_EQ(PictureErrorOf([&] { missing.Picture(0x20, ItemFormat::Itm, true); }),
            "The game files have no picture for Graphic 20: /nowhere/DIABDAT.MPQ does not exist");

  GamePictures pictures(found);
  // An unusable item needs the CEL file, the palette and the colour map, so after this one picture
  // all three have been read and the later ones need nothing from the disk.
  ExpectPicture(pictures, 0x20, ItemFormat::Itm, false, 6, 6);
  // Bytes changed behind the same file, size and time are not seen: what was read is kept.
  const auto time = std::filesystem::last_write_time(archive);
  // The old bytes are read only for their number: the zeros written below must be just as many, or
  // the changed size would give the change away.
  const Bytes original = TempFolder::Read(archive);
  {
    // Opening for both in and out keeps the file and its length, where out alone would cut it to
    // nothing. The block closes the stream before the time is put back; a write flushed later
    // would set a new time.
    std::fstream inPlace(archive, std::ios::in | std::ios::out | std::ios::binary);
    inPlace.write(std::string(original.size(), '\0').data(), static_cast<std::streamsize>(original.size()));
  }
  std::filesystem::last_write_time(archive, time);
  // Graphics 21 and 22 were not asked for before, so they show that the archive's files are kept,
  // not just finished pictures.
  ExpectPicture(pictures, 0x21, ItemFormat::Itm, true, 6, 6);
  ExpectPicture(pictures, 0x22, ItemFormat::Itm, false, 6, 6);
}

TEST(GamePictures, AnArchiveThatChangesOnDiskIsOpenedAgain) {
  const GameFolder game;
  // The archive is made in a folder of its own and taken as bytes, so that the game folder can
  // first get a part of it and then the whole.
  const Bytes whole = [] {
    const TempFolder folder;
    WriteTestArchive(folder.File("made.mpq"), FullGame(4));
    return TempFolder::Read(folder.File("made.mpq"));
  }();
  // An archive still being copied, then the copy done, then another archive in its place.
  game.root.Write("DIABDAT.MPQ", Bytes(whole.begin(), whole.begin() + 1000));
  GamePictures pictures = game.Pictures();
  // Any PictureError will do here: what a part of an archive fails on depends on where it was cut.
  EXPECT_NE(PictureErrorOf([&] { pictures.Picture(0x20, ItemFormat::Itm, true); }), "(no error)");
  game.root.Write("DIABDAT.MPQ", whole);
  // The same object has just failed on this path. The failure must not be kept once the file has
  // changed.
  ExpectPicture(pictures, 0x20, ItemFormat::Itm, true, 4, 4);
  // Removing the archive first makes the next one a new file under the old name, not a change to
  // the old one.
  std::filesystem::remove(game.root.File("DIABDAT.MPQ"));
  game.Archive("DIABDAT.MPQ", FullGame(5));
  ExpectPicture(pictures, 0x20, ItemFormat::Itm, true, 5, 5);

  // A file read before the archive changed stays as it was read, for whoever still holds it.
  const GamePictures::ArchiveFile held = pictures.GameFile(ItemFormat::Itm, TownPal);
  std::filesystem::remove(game.root.File("DIABDAT.MPQ"));
  game.Archive("DIABDAT.MPQ", FullGame(6));
  // The new request reads the new archive, while the file held from before keeps its own bytes of
  // seed 5.
  EXPECT_EQ(pictures.GameFile(ItemFormat::Itm, TownPal).bytes, PaletteFile(6));
  EXPECT_EQ(held.bytes, PaletteFile(5));
  EXPECT_EQ(held.archive, game.root.File("DIABDAT.MPQ"));
}

TEST(GamePictures, AnArchiveTheUserMayNotReadIsSaidToBeSo) {
  const GameFolder game;
  // The folder has to be open to other users, or `nobody` would fail to enter it and the error
  // would not be about the archive. The archive then gets mode 0200, which denies reading even to
  // its owner.
  std::filesystem::permissions(game.Path(), std::filesystem::perms(0755));
  ::chmod(game.Archive("DIABDAT.MPQ", FullGame(8)).c_str(), 0200);
  // As root as well as as a user: the check runs as `nobody` when the tests run as root.
  EXPECT_EQ(RunUnprivileged(
                game.Path(),
                [] {
                  // The search is made in "." and so the expected message names ./DIABDAT.MPQ,
                  // without the temporary folder's path.
                  GamePictures pictures(*FindGameArchives({"."}).found);
                  return PictureErrorOf([&] { pictures.Picture(0x3C, ItemFormat::Itm, true); }) ==
                         "The game files have no picture for Graphic 3C: ./DIABDAT.MPQ cannot be read: access denied";
                }),
            0);
}

// Reads four bytes, lowest first: 20 01 00 00 in hexadecimal gives 288. The last byte is widened
// to unsigned before the shift, since as an int a value of 80 or more would run into the sign bit.
// The caller must have four bytes from at.
std::uint32_t ReadWord32(const Bytes& bytes, std::size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// A valid archive of the whole game, as bytes, to cut or spoil.
Bytes ArchiveBytes(const std::vector<TestArchiveFile>& files) {
  const TempFolder folder;
  WriteTestArchive(folder.File("made.mpq"), files);
  return TempFolder::Read(folder.File("made.mpq"));
}

TEST(GamePictures, BadGameFilesGetAClearWordAndNothingElse) {
  const Bytes fullArchive = ArchiveBytes(FullGame(7));
  // Leaves one file out of the full game. A name that matches no entry would leave the list whole
  // and the archive good, so it must be spelt as in FullGame.
  auto without = [](const char* name) {
    std::vector<TestArchiveFile> files = FullGame(7);
    files.erase(std::remove_if(files.begin(), files.end(), [&](const auto& file) { return file.name == name; }),
                files.end());
    return files;
  };
  // Gives one file other bytes and keeps its name, so the search still finds it and the fault
  // appears only when its content is read.
  auto replacing = [](const char* name, Bytes bytes) {
    std::vector<TestArchiveFile> files = FullGame(7);
    for (auto& file : files) {
      if (file.name == name) file.bytes = bytes;
    }
    return files;
  };
  // Objcurs.CEL whose frame 72 (Graphic 3C) points past the end of the file.
  Bytes farFrame = CelFileOf(CelFile::Objcurs, 7);
  // A CEL starts with its frame count, then one 4-byte offset per frame and one for the end. Word
  // 72 is where frame 72 starts and word 73 where it ends; setting the high byte of word 73, at
  // 295, moves that end beyond a gigabyte.
  farFrame[73 * 4 + 3] = 0x40;
  // Objcurs.CEL whose frame 72 was drawn at twice the table's width.
  const Bytes wideFrame = [] {
    std::vector<Bytes> frames;
    for (int frame = 1; frame <= 179; ++frame) {
      // Only frame 72 is asked for, so the other 178 are single pixels that fill up the count.
      // Frames are numbered from 1, so frame 72 lands at index 71.
      frames.push_back(frame == 72 ? EncodeCelFrame(TestPicture(56, 28, 0), 56) : EncodeCelFrame({1}, 1));
    }
    return EncodeCel(frames);
  }();

  const struct {
    const char* what;
    // Fills the empty game folder of its row. It is a std::function because many rows capture the
    // archive bytes and helpers above by reference.
    std::function<void(const GameFolder&)> make;
    // Wide enough for graphics that do not fit in a byte. Those are named with a dollar sign and
    // all their digits: 256 as $100 and -1 as $FFFFFFFF, where 227 is plain E3.
    std::int32_t graphic;
    ItemFormat game;
    bool usable;
    std::string error;  // after "The game files have no picture for Graphic ", with {g} for the game folder
  } cases[] = {
      {"not an archive", [](const GameFolder& g) { g.root.WriteText("DIABDAT.MPQ", std::string(4096, 'x')); }, 0x3C,
       ItemFormat::Itm, true, "3C: {g}/DIABDAT.MPQ is not an MPQ archive"},
      {"an empty file", [](const GameFolder& g) { g.root.WriteText("DIABDAT.MPQ", ""); }, 0x3C, ItemFormat::Itm, true,
       "3C: {g}/DIABDAT.MPQ is empty"},
      {"a truncated archive",
       [&](const GameFolder& g) {
         // The first half keeps the header, so the file is still known as an archive, but the hash
         // table the header points to lies beyond the cut.
         g.root.Write("DIABDAT.MPQ", Bytes(fullArchive.begin(), fullArchive.begin() + fullArchive.size() / 2));
       },
       0x3C, ItemFormat::Itm, true,
       "3C: {g}/DIABDAT.MPQ is damaged: its hash table (16 entries at {hash}) runs past the end of the file"},
      {"an archive cut after its header",
       [&](const GameFolder& g) { g.root.Write("DIABDAT.MPQ", Bytes(fullArchive.begin(), fullArchive.begin() + 32)); },
       0x3C, ItemFormat::Itm, true,
       "3C: {g}/DIABDAT.MPQ is damaged: its hash table (16 entries at {hash}) runs past the end of the file"},
      {"an archive cut inside its header",
       [&](const GameFolder& g) { g.root.Write("DIABDAT.MPQ", Bytes(fullArchive.begin(), fullArchive.begin() + 20)); },
       0x3C, ItemFormat::Itm, true, "3C: {g}/DIABDAT.MPQ is damaged: it ends inside its header"},
      {"a header that says it is 16 bytes long",
       [&](const GameFolder& g) {
         Bytes shortHeader = fullArchive;
         // Byte 4 is the lowest byte of the header's own size, which is 32 in the oldest form of
         // the format. The rest of the archive is unchanged.
         shortHeader[4] = 16;
         g.root.Write("DIABDAT.MPQ", shortHeader);
       },
       0x3C, ItemFormat::Itm, true, "3C: {g}/DIABDAT.MPQ is damaged: its header is shorter than an archive's header"},
      {"an archive with a spoilt file",
       [&](const GameFolder& g) {
         Bytes spoilt = fullArchive;
         // The first 40 bytes stay, and with them the header, so the archive opens. The damage
         // falls on the start of block 0, where the sector offsets of the first file are.
         std::fill(spoilt.begin() + 40, spoilt.begin() + 400, 0xA5);
         g.root.Write("DIABDAT.MPQ", spoilt);
       },
       0x3C, ItemFormat::Itm, true,
       "3C: {g}/DIABDAT.MPQ is damaged: the sector offsets of Data\\Inv\\Objcurs.CEL (block 0) do not increase"},
      {"a broken hellfire.mpq before a good DIABDAT.MPQ",
       [&](const GameFolder& g) {
         // Three letters are too few for an archive but not an empty file, which has its own
         // message. The good DIABDAT.MPQ is no way out: a broken archive earlier in the order ends
         // the search with an error.
         g.root.WriteText("hellfire.mpq", "MPQ");
         g.root.Write("DIABDAT.MPQ", fullArchive);
       },
       0x3C, ItemFormat::Hif, true, "3C: {g}/hellfire.mpq is not an MPQ archive"},
      {"no Objcurs.CEL", [&](const GameFolder& g) { g.Archive("DIABDAT.MPQ", without(Objcurs)); }, 0x3C,
       ItemFormat::Itm, true, "3C: Data\\Inv\\Objcurs.CEL is in none of the archives searched (DIABDAT.MPQ in {g})"},
      {"no Objcurs2.CEL for a Hellfire graphic",
       [&](const GameFolder& g) {
         // Both archives lack the file, so the message has to list both, in the order they were
         // searched.
         g.Archive("hellfire.mpq", without(Objcurs2));
         g.Archive("DIABDAT.MPQ", without(Objcurs2));
       },
       0xC8, ItemFormat::Hif, true,
       "C8: Data\\Inv\\Objcurs2.CEL is in none of the archives searched (hellfire.mpq, DIABDAT.MPQ in {g})"},
      {"no palette", [&](const GameFolder& g) { g.Archive("DIABDAT.MPQ", without(TownPal)); }, 0x3C, ItemFormat::Itm,
       true, "3C: Levels\\TownData\\Town.pal is in none of the archives searched (DIABDAT.MPQ in {g})"},
      {"no colour map for an unusable item", [&](const GameFolder& g) { g.Archive("DIABDAT.MPQ", without(InfraTrn)); },
       0x3C, ItemFormat::Itm, false, "3C: PlrGFX\\Infra.TRN is in none of the archives searched (DIABDAT.MPQ in {g})"},
      {"a 767-byte palette", [&](const GameFolder& g) { g.Archive("DIABDAT.MPQ", replacing(TownPal, Bytes(767, 9))); },
       0x3C, ItemFormat::Itm, true,
       "3C: Levels\\TownData\\Town.pal in {g}/DIABDAT.MPQ has 767 bytes, fewer than a palette's 768"},
      {"a 255-byte colour map",
       [&](const GameFolder& g) { g.Archive("DIABDAT.MPQ", replacing(InfraTrn, Bytes(255, 9))); }, 0x3C,
       ItemFormat::Itm, false, "3C: PlrGFX\\Infra.TRN in {g}/DIABDAT.MPQ has 255 bytes, fewer than a colour map's 256"},
      {"frame offsets outside the CEL",
       [&](const GameFolder& g) { g.Archive("DIABDAT.MPQ", replacing(Objcurs, farFrame)); }, 0x3C, ItemFormat::Itm,
       true, "3C: Data\\Inv\\Objcurs.CEL in {g}/DIABDAT.MPQ is damaged: frame 72 lies outside the file"},
      {"fewer frames than the Graphic needs",
       [&](const GameFolder& g) { g.Archive("DIABDAT.MPQ", replacing(Objcurs, CelFileOf(CelFile::Objcurs, 7, 71))); },
       0x3C, ItemFormat::Itm, true,
       "3C: Data\\Inv\\Objcurs.CEL in {g}/DIABDAT.MPQ has 71 frames, fewer than the 72 the picture needs"},
      {"a frame of another width",
       [&](const GameFolder& g) { g.Archive("DIABDAT.MPQ", replacing(Objcurs, wideFrame)); }, 0x3C, ItemFormat::Itm,
       true,
       "3C: Data\\Inv\\Objcurs.CEL in {g}/DIABDAT.MPQ is damaged: frame 72 has a run that goes past the end of a row"},
      {"an empty CEL", [&](const GameFolder& g) { g.Archive("DIABDAT.MPQ", replacing(Objcurs, {})); }, 0x3C,
       ItemFormat::Itm, true,
       "3C: Data\\Inv\\Objcurs.CEL in {g}/DIABDAT.MPQ is damaged: it is too short to hold a frame count"},
      {"a Hellfire graphic on a Diablo item", [&](const GameFolder& g) { g.root.Write("DIABDAT.MPQ", fullArchive); },
       0xC8, ItemFormat::Itm, true, "C8: it is one of Hellfire's graphics, and this is a Diablo item"},
      {"a Diablo item with only hellfire.mpq", [&](const GameFolder& g) { g.Archive("hellfire.mpq", FullGame(7)); },
       0x3C, ItemFormat::Itm, true, "3C: {g} holds no DIABDAT.MPQ or patch_rt.mpq for Diablo items"},
      {"Graphic 227", [&](const GameFolder& g) { g.root.Write("DIABDAT.MPQ", fullArchive); }, 227, ItemFormat::Hif,
       true, "E3"},
      {"Graphic E5", [&](const GameFolder& g) { g.root.Write("DIABDAT.MPQ", fullArchive); }, 0xE5, ItemFormat::Hif,
       true, "E5"},
      {"Graphic 256", [&](const GameFolder& g) { g.root.Write("DIABDAT.MPQ", fullArchive); }, 256, ItemFormat::Hif,
       true, "$100"},
      {"Graphic -1", [&](const GameFolder& g) { g.root.Write("DIABDAT.MPQ", fullArchive); }, -1, ItemFormat::Hif, true,
       "$FFFFFFFF"},
  };
  for (const auto& c : cases) {
    // Each row has a fresh folder, so an archive left by one row cannot be found by the next.
    const GameFolder game;
    c.make(game);
    std::string expected = "The game files have no picture for Graphic " + c.error;
    // Replaces until no mark is left. This ends only because the path put in does not itself
    // contain the mark.
    for (std::size_t at; (at = expected.find("{g}")) != std::string::npos;) expected.replace(at, 3, game.Path());
    // The header holds the hash table's position at byte 16. It depends on how well the files
    // pack, so it is read from the whole archive; the cut copies carry the same header and report
    // the same number.
    const std::string hashTable = std::to_string(ReadWord32(fullArchive, 16));
    for (std::size_t at; (at = expected.find("{hash}")) != std::string::npos;) expected.replace(at, 6, hashTable);
    // Finding the archives must succeed even in the rows where they are broken: the fault is to
    // come from the first picture, not from the search.
    GamePictures pictures = game.Pictures();
    EXPECT_EQ(PictureErrorOf([&] { pictures.Picture(c.graphic, c.game, c.usable); }), expected) << c.what;
    // Asked again, the same word, from what was kept.
    EXPECT_EQ(PictureErrorOf([&] { pictures.Picture(c.graphic, c.game, c.usable); }), expected) << c.what;
  }
}

// The game's drawing of the boxes takes the same archives in the same order as the pictures: a
// Hellfire item's from hellfire.mpq first (its palette of seed 1), a Diablo item's from DIABDAT.MPQ.
TEST(GameBoxes, ComeFromTheGamesArchivesInItsOrderInTheTownPalette) {
  const GameFolder game;
  // Both archives get the same box art and differ only in the palette, so the colours alone tell
  // which archive was used.
  std::vector<TestArchiveFile> hellfire = box_art::BoxArtFiles();
  hellfire.push_back({TownPal, PaletteFile(1)});
  game.Archive("hellfire.mpq", hellfire);
  std::vector<TestArchiveFile> diablo = box_art::BoxArtFiles();
  diablo.push_back({TownPal, PaletteFile(2)});
  game.Archive("DIABDAT.MPQ", diablo);
  GamePictures pictures = game.Pictures();

  const InfoBoxText info{"Short Sword", {"damage: 2-6"}, TextColour::Blue};
  const UniqueBoxText unique{"The Butcher's Cleaver", {"+10 to strength"}};
  const SmallFontPictures font = DecodeSmallFont(box_art::FontFile());
  // The seed beside each format is that of the palette expected for it: 1 from hellfire.mpq, 2
  // from DIABDAT.MPQ.
  for (const auto& [format, seed] : {std::pair(ItemFormat::Hif, 1), std::pair(ItemFormat::Itm, 2)}) {
    const GameBoxes boxes = DrawGameBoxes(pictures, format, info, &unique);
    const Palette palette = ReadPalette(PaletteFile(seed));
    // The expected box is drawn here from the same art files and coloured last, so the test checks
    // which files and palette were chosen and how they are joined, not the look of the drawing.
    EXPECT_EQ(boxes.infoBox.rgba, Colour(DrawInfoBox(info, InfoBoxGround(box_art::PanelFile()), font), palette).rgba);
    ASSERT_TRUE(boxes.uniqueBox);
    EXPECT_EQ(boxes.uniqueBox->rgba,
              Colour(DrawUniqueBox(unique, UniqueBoxFrame(box_art::UniqueFrameFile()), font), palette).rgba);
    // A null unique text means an item without a unique box, and the result then has none.
    EXPECT_FALSE(DrawGameBoxes(pictures, format, info, nullptr).uniqueBox);
  }
}

TEST(GameBoxes, AMissingOrDamagedFileIsNamed) {
  const GameFolder game;
  // The font's only frame begins with 05, a run of five pixels, but two bytes follow, so it ends
  // inside the run. Palette and panel are good, which leaves the font as the one fault to report.
  std::vector<TestArchiveFile> files = {{TownPal, PaletteFile(1)},
                                        {box_art::PanelPath, box_art::PanelFile()},
                                        {box_art::FontPath, EncodeCel({{0x05, 1, 2}})}};
  const std::string archive = game.Archive("DIABDAT.MPQ", files);
  GamePictures pictures = game.Pictures();
  const InfoBoxText info{"Cap", {}, TextColour::White};
  EXPECT_EQ(PictureErrorOf([&] { DrawGameBoxes(pictures, ItemFormat::Itm, info, nullptr); }),
            "CtrlPan\\SmalText.CEL in " + archive + " is damaged: frame 1 ends inside a run");
  files[2] = {box_art::FontPath, box_art::FontFile()};
  std::filesystem::remove(archive);
  game.Archive("DIABDAT.MPQ", files);
  GamePictures again = game.Pictures();
  // The archive still lacks the unique box's frame, but without a unique text that file is not
  // needed and must not be asked for.
  EXPECT_NO_THROW(DrawGameBoxes(again, ItemFormat::Itm, info, nullptr));
  const UniqueBoxText unique{"Title", {}};
  // The same object now needs Data\TextBox2.CEL and names it. Errors from the boxes carry no words
  // about a Graphic, unlike those from Picture.
  EXPECT_EQ(PictureErrorOf([&] { DrawGameBoxes(again, ItemFormat::Itm, info, &unique); }),
            "Data\\TextBox2.CEL is in none of the archives searched (DIABDAT.MPQ in " + game.Path() + ")");
}

// Both boxes in one picture: the information box at the top left, the unique box on the right.
TEST(GameBoxes, SideBySideAndEnlargedWithoutSmoothing) {
  // Makes an opaque picture of one colour. Only red differs between the boxes, so a pixel's red
  // value tells which box it came from.
  const auto plain = [](int width, int height, std::uint8_t red) {
    RgbaPicture picture{width, height, {}};
    for (int i = 0; i < width * height; ++i) picture.rgba.insert(picture.rgba.end(), {red, 0, 0, 255});
    return picture;
  };
  const RgbaPicture both = BoxesSideBySide({plain(288, 60, 1), plain(271, 303, 2)});
  // Eight columns lie between the boxes, 567 in all, and the height is that of the taller box.
  ASSERT_EQ(both.width, 288 + 8 + 271);
  ASSERT_EQ(both.height, 303);
  // Four bytes make a pixel and rows follow each other, so the red of (287, 59) is at 4 * (59 *
  // 567 + 287) = 134960.
  const auto red = [&both](int x, int y) { return both.rgba[static_cast<std::size_t>(4 * (y * both.width + x))]; };
  // The information box covers columns 0 to 287 and rows 0 to 59, the gap columns 288 to 295, the
  // unique box columns 296 to 566. The points lie on both sides of these edges and in the space
  // under the smaller box.
  EXPECT_EQ(red(0, 0), 1);
  EXPECT_EQ(red(287, 59), 1);
  EXPECT_EQ(red(0, 60), 0);
  EXPECT_EQ(red(295, 0), 0);
  EXPECT_EQ(red(296, 0), 2);
  EXPECT_EQ(red(566, 302), 2);
  // Without a unique box there is no gap either, and the picture keeps the information box's own
  // size.
  const RgbaPicture bare = BoxesSideBySide({plain(288, 60, 1), std::nullopt});
  EXPECT_EQ(bare.width, 288);
  EXPECT_EQ(bare.height, 60);
  const RgbaPicture twice = Enlarged(bare, 2);
  EXPECT_EQ(twice.width, 576);
  EXPECT_EQ(twice.rgba, plain(576, 120, 1).rgba);
}

}  // namespace
