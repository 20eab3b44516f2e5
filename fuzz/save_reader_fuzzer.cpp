// Any bytes read as a save's archive, and as a decoded hero and game file, are refused with a
// UserError or read without a fault; an archive that is read is written again with every file as it
// was, and a hero that is read lists only items at places the game has.
//
// The first byte chooses: even, the rest is the archive; odd, the rest is the hero file (its first
// 1266 bytes) and the game file (the others) of a single-player save.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "files/user_error.h"
#include "fuzz_check.h"
#include "game/hero_layouts.h"
#include "heroes/hero.h"
#include "pictures/mpq_crypt.h"

using namespace kelvorn;

namespace {

// An archive of the game's layout that holds no file.
std::string EmptyArchive() {
  std::string bytes(65640, '\0');
  std::vector<std::uint32_t> blocks(8192, 0), hashes(8192, 0xFFFFFFFFu);
  EncryptWords(blocks, HashName("(block table)", NameHash::FileKey));
  EncryptWords(hashes, HashName("(hash table)", NameHash::FileKey));
  std::copy_n(reinterpret_cast<const char*>(blocks.data()), 32768, bytes.begin() + 104);
  std::copy_n(reinterpret_cast<const char*>(hashes.data()), 32768, bytes.begin() + 32872);
  const std::uint32_t header[] = {0x1A51504Du, 32, 65640, 0x00030000u, 32872, 104, 2048, 2048};
  std::copy_n(reinterpret_cast<const char*>(header), sizeof header, bytes.begin());
  return bytes;
}

void ReadArchive(const std::string& bytes) {
  try {
    const SaveArchive archive(bytes);
    const char* names[] = {"hero", "game", "perml00"};
    std::vector<NamedFile> files;
    for (const char* name : names) {
      if (std::optional<std::string> file = archive.Read(name)) files.push_back({name, *file});
    }
    const SaveArchive written(archive.Replaced(files));
    for (const char* name : names) Require(written.Read(name) == archive.Read(name), "a written archive reads back");
  } catch (const UserError&) {
  }
}

void ReadDecoded(const std::string& bytes, ItemFormat game) {
  const std::size_t heroSize = PackedHeroPlaces().end;
  if (bytes.size() < heroSize) return;
  HeroSave save{"single_0.sv", *SaveKindOfPath(game == ItemFormat::Itm ? "single_0.sv" : "single_0.hsv"),
                SaveArchive(EmptyArchive()), bytes.substr(0, heroSize), std::nullopt};
  if (bytes.size() >= heroSize + GamePlayerPlaces(game).end) save.game = bytes.substr(heroSize);
  try {
    const Hero hero = ReadHero(save);
    for (const HeroItem& item : hero.items) {
      for (const std::size_t cell : item.cells) Require(cell < GridColumns * GridRows, "cells lie in the grid");
    }
  } catch (const UserError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] % 2 == 0) {
    ReadArchive(bytes);
  } else {
    ReadDecoded(bytes, data[0] % 4 == 1 ? ItemFormat::Itm : ItemFormat::Hif);
  }
  return 0;
}
