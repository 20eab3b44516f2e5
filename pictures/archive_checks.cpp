/*
 * Reads an archive's header and tables straight from the descriptor and throws GameFileError at
 * the first thing that cannot hold. ReadHeader comes first, since its offsets, counts and sector
 * size drive the rest; ReadTable then loads and decrypts a table, and CheckBlock compares a block
 * with the file's size. CheckArchiveStructure does this for the whole block table, while
 * CheckArchiveFileStructure follows one name through the hash table and also checks its sector
 * offsets. Nothing is kept between calls: each reads the header and the tables anew.
 */
#include "pictures/archive_checks.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include "files/file_io.h"
#include "pictures/mpq_crypt.h"
#include "pictures/picture_error.h"

namespace kelvorn {

namespace {

constexpr std::uint32_t HeaderSize = 32;
constexpr std::uint32_t EntrySize = 16;
// The largest shift gives sectors of 512 << 16 bytes, which is 32 MiB.
constexpr std::uint32_t MostSectorShift = 16;

constexpr std::uint32_t BlockExists = 0x80000000;
constexpr std::uint32_t BlockSingleUnit = 0x01000000;
constexpr std::uint32_t BlockSectorChecksums = 0x04000000;
constexpr std::uint32_t BlockKeyAdjusted = 0x00020000;
constexpr std::uint32_t BlockEncrypted = 0x00010000;
// Either bit counts as packed, so tests compare the masked flags with 0 and not with the whole
// mask.
constexpr std::uint32_t BlockPacked = 0x00000200 | 0x00000100;  // compressed, imploded

constexpr std::uint32_t NoBlock = 0xFFFFFFFE;  // and 0xFFFFFFFF: a deleted or empty hash entry

struct Header {
  std::uint32_t sectorSize = 0;
  std::uint32_t hashOffset = 0;
  std::uint32_t blockOffset = 0;
  std::uint32_t hashCount = 0;
  std::uint32_t blockCount = 0;
};

// The members stand in the order of the four words of a block entry, and ReadBlocks fills them by
// position.
struct Block {
  std::uint32_t offset;
  std::uint32_t storedSize;
  std::uint32_t fileSize;
  std::uint32_t flags;
};

// Puts the bytes together lowest first, so the result depends neither on the machine's byte order
// nor on alignment.
std::uint32_t Word32(const std::uint8_t* at) {
  return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
         static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

GameFileError Damaged(const std::string& what) { return GameFileError("is damaged: " + what); }

std::vector<std::uint8_t> ReadBytes(int archive, std::uint64_t offset, std::size_t count) {
  std::vector<std::uint8_t> bytes(count);
  const Transfer read = ReadAt(archive, bytes.data(), count, static_cast<off_t>(offset));
  if (read.error != 0) throw GameFileError(std::string("cannot be read: ") + std::strerror(read.error));
  // The file got shorter since it was measured: it is being written.
  if (read.done != count) throw Damaged("it ends sooner than it did a moment ago");
  return bytes;
}

Header ReadHeader(int archive, std::uint64_t size) {
  if (size == 0) throw GameFileError("is empty");
  // A file shorter than the header is read as far as it goes, so that the signature can still
  // decide: 10 bytes beginning with "MPQ\x1A" are a damaged archive, 10 others are no archive at
  // all.
  const std::vector<std::uint8_t> start =
      ReadBytes(archive, 0, size < HeaderSize ? static_cast<std::size_t>(size) : HeaderSize);
  if (start.size() < 4 || std::memcmp(start.data(), "MPQ\x1A", 4) != 0) throw GameFileError("is not an MPQ archive");
  if (start.size() < HeaderSize) throw Damaged("it ends inside its header");
  if (Word32(&start[4]) < HeaderSize) throw Damaged("its header is shorter than an archive's header");
  const std::uint32_t shift = static_cast<std::uint32_t>(start[14]) | static_cast<std::uint32_t>(start[15]) << 8;
  // Checked before the shift is used below, where a count of 32 or more would be undefined for a
  // 32-bit value.
  if (shift > MostSectorShift) {
    throw Damaged("its sector size shift is " + std::to_string(shift) + ", more than " +
                  std::to_string(MostSectorShift));
  }
  // A shift of 3 gives sectors of 512 << 3 = 4096 bytes.
  Header header{512u << shift, Word32(&start[16]), Word32(&start[20]), Word32(&start[24]), Word32(&start[28])};
  const auto fits = [&](std::uint32_t offset, std::uint32_t count, const char* table) {
    // The sum is made in 64 bits: 0x10000000 entries of 16 bytes would wrap to 0 in 32 bits and
    // seem to fit. The same test bounds what ReadTable allocates by the file's size.
    if (offset + static_cast<std::uint64_t>(count) * EntrySize > size) {
      throw Damaged(std::string("its ") + table + " (" + std::to_string(count) + " entries at " +
                    std::to_string(offset) + ") runs past the end of the file");
    }
  };
  fits(header.hashOffset, header.hashCount, "hash table");
  fits(header.blockOffset, header.blockCount, "block table");
  return header;
}

std::vector<std::uint32_t> ReadTable(int archive, std::uint32_t offset, std::uint32_t entries, const char* name) {
  const std::vector<std::uint8_t> bytes = ReadBytes(archive, offset, static_cast<std::size_t>(entries) * EntrySize);
  std::vector<std::uint32_t> words(bytes.size() / 4);
  for (std::size_t i = 0; i < words.size(); ++i) words[i] = Word32(&bytes[i * 4]);
  // The key is the hash of the table's own name, so `name` must be exactly "(hash table)" or
  // "(block table)"; another text would decrypt to noise.
  DecryptWords(words, HashName(name, NameHash::FileKey));
  return words;
}

std::vector<Block> ReadBlocks(int archive, const Header& header) {
  const std::vector<std::uint32_t> words = ReadTable(archive, header.blockOffset, header.blockCount, "(block table)");
  std::vector<Block> blocks(header.blockCount);
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    blocks[i] = {words[i * 4], words[i * 4 + 1], words[i * 4 + 2], words[i * 4 + 3]};
  }
  return blocks;
}

// Sector offsets are looked for only in packed files cut into sectors. A file stored plainly, kept
// as a single unit or empty is taken to have none.
bool HasSectorTable(const Block& block) {
  return (block.flags & BlockPacked) != 0 && (block.flags & BlockSingleUnit) == 0 && block.fileSize > 0;
}

// The words of a block's sector offset table: one offset a sector and the end, and one more for the
// checksums' end where the block has them.
std::uint64_t SectorTableWords(const Block& block, const Header& header) {
  // Rounded up, so that a last, partly filled sector counts: 10000 bytes in sectors of 4096 make 3
  // sectors, thus 4 words, or 5 with checksums.
  const std::uint64_t sectors =
      (static_cast<std::uint64_t>(block.fileSize) + header.sectorSize - 1) / header.sectorSize;
  return sectors + 1 + ((block.flags & BlockSectorChecksums) != 0 ? 1 : 0);
}

void CheckBlock(std::size_t index, const Block& block, const Header& header, std::uint64_t size) {
  // An entry without this flag describes no file, so its other words are not judged.
  if ((block.flags & BlockExists) == 0) return;
  const std::string name = "block " + std::to_string(index);
  if (static_cast<std::uint64_t>(block.offset) + block.storedSize > size)
    throw Damaged(name + " lies outside the file");
  // Only a packed file may be larger than its stored bytes.
  if ((block.flags & BlockPacked) == 0 && block.fileSize > block.storedSize) {
    throw Damaged(name + " holds fewer bytes than its file");
  }
  if (HasSectorTable(block) && SectorTableWords(block, header) * 4 > block.storedSize) {
    throw Damaged(name + " is too small for its sector offset table");
  }
}

void CheckSectorTable(int archive, std::size_t index, const Block& block, const Header& header,
                      const std::string& name) {
  // Relies on CheckBlock having passed for this block: that places the table inside the stored
  // bytes and those inside the file, which also bounds the read below.
  if ((block.flags & BlockExists) == 0 || !HasSectorTable(block)) return;
  const std::uint64_t count = SectorTableWords(block, header);
  const std::vector<std::uint8_t> bytes = ReadBytes(archive, block.offset, static_cast<std::size_t>(count) * 4);
  std::vector<std::uint32_t> offsets(static_cast<std::size_t>(count));
  for (std::size_t i = 0; i < offsets.size(); ++i) offsets[i] = Word32(&bytes[i * 4]);
  if ((block.flags & BlockEncrypted) != 0) {
    const std::size_t slash = name.rfind('\\');
    // The key comes from the name after the last backslash, without its folders; a name with no
    // backslash is hashed whole.
    std::uint32_t key = HashName(slash == std::string::npos ? name : name.substr(slash + 1), NameHash::FileKey);
    // An adjusted key also depends on where the block lies and how large its file is. The sum
    // comes before the exclusive or, and the other order would give another key.
    if ((block.flags & BlockKeyAdjusted) != 0) key = (key + block.offset) ^ block.fileSize;
    // The offset table is encrypted under the file's key less one; the sectors count up from the
    // key itself.
    DecryptWords(offsets, key - 1);
  }
  const std::string what = "the sector offsets of " + name + " (block " + std::to_string(index) + ")";
  // The first sector can begin only after the table: with 4 words, at offset 16 or later. There
  // are at least two words here, since the file is not empty.
  if (offsets.front() < count * 4) throw Damaged(what + " start inside their own table");
  for (std::size_t i = 1; i < offsets.size(); ++i) {
    // Equal offsets are refused too, as they would leave a sector with no stored bytes.
    if (offsets[i] <= offsets[i - 1]) throw Damaged(what + " do not increase");
  }
  if (offsets.back() > block.storedSize) throw Damaged(what + " run past the end of the block");
}

}  // namespace

// Sector offset tables are left to CheckArchiveFileStructure, since an encrypted one can be read
// only with the file's name.
void CheckArchiveStructure(int archive, std::uint64_t size) {
  const Header header = ReadHeader(archive, size);
  const std::vector<Block> blocks = ReadBlocks(archive, header);
  for (std::size_t i = 0; i < blocks.size(); ++i) CheckBlock(i, blocks[i], header, size);
}

void CheckArchiveFileStructure(int archive, std::uint64_t size, const std::string& name) {
  const Header header = ReadHeader(archive, size);
  const std::vector<Block> blocks = ReadBlocks(archive, header);
  const std::vector<std::uint32_t> hashes = ReadTable(archive, header.hashOffset, header.hashCount, "(hash table)");
  const std::uint32_t nameA = HashName(name, NameHash::NameA);
  const std::uint32_t nameB = HashName(name, NameHash::NameB);
  // Every entry of the name, whatever its language: which one the reader takes is StormLib's choice.
  for (std::size_t entry = 0; entry + 4 <= hashes.size(); entry += 4) {
    const std::uint32_t block = hashes[entry + 3];
    // Deleted and empty entries are passed over before the range test below, which would otherwise
    // report them as damage.
    if (hashes[entry] != nameA || hashes[entry + 1] != nameB || block >= NoBlock) continue;
    if (block >= blocks.size())
      throw Damaged("the hash entry of " + name + " names block " + std::to_string(block) + ", which it does not have");
    // Must come before CheckSectorTable, which reads at the offset and length this accepts.
    CheckBlock(block, blocks[block], header, size);
    CheckSectorTable(archive, block, blocks[block], header, name);
  }
}

}  // namespace kelvorn
