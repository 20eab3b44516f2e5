#pragma once
// Small archives of the game's pictures made by StormLib, each with one byte changed where damage
// has harmed readers of such archives: the sector size shift, a table's count, a sector offset, the
// sector checksums, a sector's compression mask (which fails an assertion of StormLib's), and a
// bzip2 stream (on which StormLib's decompressor never ends); and a header whose tables fit its
// file but ask StormLib for more memory than the reader may have. Include only where
// StormLib.h's names may be seen (see test_archive.h).

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "pictures/mpq_crypt.h"
#include "support/data_limit.h"
#include "support/temp_folder.h"
#include "support/test_game.h"

namespace kelvorn {

struct DamagedArchive {
  const char* what;
  Bytes bytes;
  std::string reason;      // what is said after the archive's name
  std::uint64_t size = 0;  // when more than the bytes: the file's size, zeros after the bytes
};

// Writes the archive, its zeros as a hole in the file where it has them.
inline void WriteDamagedArchive(const std::string& path, const DamagedArchive& archive) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(archive.bytes.data()), static_cast<std::streamsize>(archive.bytes.size()));
  if (archive.size > archive.bytes.size()) std::filesystem::resize_file(path, archive.size);
}

namespace damage {

inline std::uint32_t WordAt(const Bytes& bytes, std::size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// Objcurs.CEL with Graphic 3C's picture at its frame and every other frame a single pixel, so that
// its archive is small.
inline Bytes SmallObjcurs() {
  std::vector<Bytes> frames;
  for (int frame = 1; frame <= 179; ++frame) {
    frames.push_back(frame == GraphicPlaceOf(0x3C)->frameInFile ? EncodeCelFrame(PicturePixels(0x3C, 3), 28)
                                                                : EncodeCelFrame({frame}, 1));
  }
  return EncodeCel(frames);
}

// An archive of Objcurs.CEL (block 0) stored with these flags and methods, and the town palette.
inline Bytes Made(DWORD flags, DWORD compression) {
  const TempFolder folder;
  WriteTestArchive(folder.File("made.mpq"), {{Objcurs, SmallObjcurs(), flags, compression}, {TownPal, PaletteFile(3)}});
  return TempFolder::Read(folder.File("made.mpq"));
}

// Where block 0 starts in the archive, from its block table.
inline std::size_t FirstBlock(const Bytes& archive) {
  std::vector<std::uint32_t> entry(4);
  for (std::size_t i = 0; i < 4; ++i) entry[i] = WordAt(archive, WordAt(archive, 20) + i * 4);
  DecryptWords(entry, HashName("(block table)", NameHash::FileKey));
  return entry[0];
}

// The header of an archive whose hash table of 4 Mi empty entries follows it, and no block.
inline Bytes HugeHashTable() {
  Bytes header = {'M', 'P', 'Q', 0x1A, 32, 0, 0, 0, 0, 0, 0,    0, 0, 0, 3, 0,
                  32,  0,   0,   0,    32, 0, 0, 0, 0, 0, 0x40, 0, 0, 0, 0, 0};
  return header;
}

inline Bytes Changed(Bytes archive, std::size_t at, std::uint8_t value) {
  archive.at(at) = value;
  return archive;
}

}  // namespace damage

// Each gives the word "is damaged" for the archive, from the checks before the reader or from the
// reader's end: an abort, a time-out, its memory limit.
inline std::vector<DamagedArchive> DamagedArchives() {
  using namespace damage;
  const Bytes imploded = Made(MPQ_FILE_IMPLODE | MPQ_FILE_ENCRYPTED, 0);
  const Bytes bzip2 = Made(MPQ_FILE_COMPRESS, MPQ_COMPRESSION_BZIP2);
  const Bytes checksummed = Made(MPQ_FILE_COMPRESS | MPQ_FILE_SECTOR_CRC, MPQ_COMPRESSION_ZLIB);
  // The first sector of an unencrypted block starts where its offset table says; a block with
  // checksums has one more offset, where they end.
  const std::size_t bzip2Sector = FirstBlock(bzip2) + WordAt(bzip2, FirstBlock(bzip2));
  const std::size_t sectors = (SmallObjcurs().size() + 4095) / 4096;
  const std::size_t checksumsEnd = FirstBlock(checksummed) + (sectors + 1) * 4;
  const std::string sectorOffsets = "is damaged: the sector offsets of Data\\Inv\\Objcurs.CEL (block 0) ";
  return {
      {"a sector size shift of 23", Changed(imploded, 14, 23), "is damaged: its sector size shift is 23, more than 16"},
      {"a block count of 0x0F000002", Changed(imploded, 31, 0x0F),
       "is damaged: its block table (251658242 entries at " + std::to_string(WordAt(imploded, 20)) +
           ") runs past the end of the file"},
      {"a sector offset", Changed(imploded, FirstBlock(imploded) + 5, 0x7F),
       sectorOffsets + "run past the end of the block"},
      {"the end of the sector checksums", Changed(checksummed, checksumsEnd + 1, 0xFF),
       sectorOffsets + "run past the end of the block"},
      {"a compression mask that aborts", Changed(bzip2, bzip2Sector, 0x12), "is damaged (the reader stopped: Aborted)"},
      {"a bzip2 stream that never ends", Changed(bzip2, bzip2Sector + 63, 0x55),
       "is damaged (the reader stopped: it took longer than 2 seconds)"},
      // Tables within the file, but a hash table of 4 Mi entries, for whose files StormLib asks
      // more memory than the reader may have (the sanitizers' allocator ends the reader instead).
      {"a hash table of 4,194,304 entries", HugeHashTable(),
       allocationsEndTheProcess ? "is damaged (the reader stopped: Aborted)"
                                : "is damaged (the reader stopped: it reached its memory limit of 256 MB)",
       32 + (std::uint64_t{1} << 22) * 16},
  };
}

}  // namespace kelvorn
