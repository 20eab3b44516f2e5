// The save archive in the game's layout: read as the tests' own writer lays it out, written again
// with every file but the replaced ones carried over byte for byte, and refused in any other layout.

#include <gtest/gtest.h>

#include "files/user_error.h"
#include "heroes/save_archive.h"
#include "pictures/mpq_crypt.h"
#include "support/save_encoder.h"
#include "support/temp_folder.h"
#include "support/test_archive.h"

using namespace kelvorn;

namespace {

std::string Filled(std::size_t size, int seed) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + seed) % 251);
  return bytes;
}

const std::vector<test_save::File> files = {
    {"hero", test_save::Encode(Filled(1266, 1), "xrgyrkj1"), false},  // as random as an encoded hero
    {"game", std::string(9000, 'g') + Filled(3000, 2), true},         // imploded sectors, and a raw last one
    {"perml01", Filled(10000, 3), true},
    {"perms02", std::string(5000, '\0'), true},
};

TEST(SaveArchive, ReadsEveryFileAndLooksUpNamesInAnyCase) {
  const SaveArchive archive(test_save::Archive(files));
  for (const test_save::File& file : files) EXPECT_EQ(archive.Read(file.name), file.bytes) << file.name;
  EXPECT_EQ(archive.Read("HERO"), files[0].bytes);
  EXPECT_EQ(archive.Read("perml00"), std::nullopt);
}

TEST(SaveArchive, NameHashesAndTheTablesFirstBytesAreTheGames) {
  EXPECT_EQ(HashName("hero", NameHash::TableIndex), 0xF212DBD3u);
  EXPECT_EQ(HashName("game", NameHash::NameA), 0x23D15381u);
  EXPECT_EQ(HashName("perml00", NameHash::NameB), 0x0BD9A364u);
  // A save of a hero alone, its 1288 encoded bytes stored raw: the archive of the worked example.
  const SaveArchive archive(test_save::Archive({files[0]}));
  const std::string written = archive.Replaced({{"hero", files[0].bytes}});
  ASSERT_EQ(written.size(), 66936u);
  EXPECT_EQ(written.substr(0, 32), std::string("\x4d\x50\x51\x1a\x20\x00\x00\x00\x78\x05\x01\x00\x00\x00\x03\x00"
                                               "\x68\x80\x00\x00\x68\x00\x00\x00\x00\x08\x00\x00\x00\x08\x00\x00",
                                               32));
  EXPECT_EQ(written.substr(104, 16),
            std::string("\xe3\x67\x49\x3d\xf9\xd6\x09\xca\x23\xcc\x56\xf8\x29\x51\x76\xec", 16));
  EXPECT_EQ(written.substr(65640, 8), std::string("\x08\x00\x00\x00\x10\x05\x00\x00", 8));
}

TEST(SaveArchive, ReplacingCarriesEveryOtherFileOverAsStored) {
  const SaveArchive archive(test_save::Archive(files));
  const std::string newGame = Filled(20000, 9);
  const SaveArchive written(archive.Replaced({{"game", newGame}}));
  EXPECT_EQ(written.Read("game"), newGame);
  for (const test_save::File& file : files) {
    if (file.name != "game") {
      EXPECT_EQ(written.Read(file.name), file.bytes) << file.name;
    }
  }
  // Written again unchanged, it is the same archive.
  EXPECT_EQ(SaveArchive(written.Bytes()).Replaced({{"game", newGame}}), written.Bytes());
  // The last file's stored bytes, imploded sectors and all, travel as they were.
  EXPECT_NE(written.Bytes().find(archive.Bytes().substr(archive.Bytes().size() - 200)), std::string::npos);
}

std::string Changed(std::string bytes, std::size_t at, std::string_view value) {
  bytes.replace(at, value.size(), value);
  return bytes;
}

TEST(SaveArchive, RefusesAnyOtherLayout) {
  const std::string good = test_save::Archive(files);
  TempFolder folder;
  const std::string stormMade = folder.File("storm.sv");
  WriteTestArchive(stormMade, {{"hero", {1, 2, 3}}});
  const std::string cases[] = {
      good.substr(0, good.size() - 1),                        // truncated: the header's size is not the file's
      good.substr(0, 1000),                                   // too short for the tables
      Changed(good, 0, "MPQ\x1B"),                            // no signature
      Changed(good, 12, std::string("\x01\x00", 2)),          // format version 1
      Changed(good, 14, std::string("\x04\x00", 2)),          // sectors of 8192 bytes
      Changed(good, 16, std::string("\x00\x90\x00\x00", 4)),  // the hash table elsewhere
      Changed(good, 28, std::string("\x00\x04\x00\x00", 4)),  // 1024 blocks
      Changed(good, 104, std::string(16, '\x55')),            // a spoilt block table
      Changed(good, 65640, std::string("\x09", 1)),           // a spoilt sector table
      [&] {
        const std::vector<std::uint8_t> bytes = TempFolder::Read(stormMade);  // StormLib's own layout
        return std::string(bytes.begin(), bytes.end());
      }(),
  };
  for (const std::string& bytes : cases) {
    EXPECT_THROW(
        {
          const SaveArchive archive(bytes);
          for (const test_save::File& file : files) archive.Read(file.name);
        },
        UserError);
  }
}

}  // namespace
