/*
 * Parses a save's archive in memory, reads files out of it by name and builds a new archive with
 * some of them replaced. The constructor checks the header, decrypts both tables and tests the
 * block of each name in use, so the other methods can index by a stored block number without
 * testing it again. A lookup goes from the name's hashes to a block entry, from there to the
 * block's sector offsets, and then to the sectors. Replaced builds its result in a fresh string
 * and leaves the object as it was.
 */
#include "heroes/save_archive.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "heroes/save_refusals.h"
#include "heroes/sector_compression.h"
#include "pictures/mpq_crypt.h"
#include "pictures/picture_error.h"

namespace kelvorn {

namespace {

// The tables start after 104 bytes, while the header's own size field must say 32. The bytes
// between are not looked at on reading, and Replaced leaves them zero.
constexpr std::size_t headerSize = 104;
constexpr std::uint32_t mpqHeaderSize = 32;
constexpr std::uint32_t tableEntries = 2048;
constexpr std::size_t entryBytes = 16;
constexpr std::uint32_t blockTableOffset = headerSize;
constexpr std::uint32_t hashTableOffset = blockTableOffset + tableEntries * entryBytes;
constexpr std::uint32_t dataStart = hashTableOffset + tableEntries * entryBytes;
constexpr std::uint16_t sectorShift = 3;
constexpr std::size_t sectorSize = 512u << sectorShift;
// Exists, imploded: every file the game stores, with neither encryption nor a single unit.
constexpr std::uint32_t gameFileFlags = 0x80000100u;
// An empty entry ends the search for a name and a deleted one is passed over, so the two marks
// must stay distinct when the table is written again.
constexpr std::uint32_t emptyEntry = 0xFFFFFFFFu;
constexpr std::uint32_t deletedEntry = 0xFFFFFFFEu;
// The most a file of a save may unpack to: far more than the game's largest (its game file of at
// most 262,147 bytes), far less than a damaged table may claim.
constexpr std::uint64_t largestFile = std::uint64_t{64} << 20;

// Goes through unsigned char because a plain char of 0x80 or more may be negative and would spread
// ones over the higher bits. The offset is not checked here; callers make sure that four bytes are
// there.
std::uint32_t WordAt(std::string_view bytes, std::size_t offset) {
  const auto* at = reinterpret_cast<const unsigned char*>(bytes.data() + offset);
  return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
         static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}
std::uint16_t HalfAt(std::string_view bytes, std::size_t offset) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[offset]) |
                                    static_cast<unsigned char>(bytes[offset + 1]) << 8);
}
void PutWord(std::string& bytes, std::size_t offset, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>(value >> (8 * i));
}
void PutHalf(std::string& bytes, std::size_t offset, std::uint16_t value) {
  bytes[offset] = static_cast<char>(value);
  bytes[offset + 1] = static_cast<char>(value >> 8);
}

// The words are all read before decryption, which runs over the table as a whole. CheckHeader must
// have found the file long enough first. The key is a hash of the table's own name.
std::vector<std::uint32_t> TableWords(std::string_view bytes, std::uint32_t offset, std::string_view keyName) {
  std::vector<std::uint32_t> words(tableEntries * 4);
  for (std::size_t i = 0; i < words.size(); ++i) words[i] = WordAt(bytes, offset + 4 * i);
  DecryptWords(words, HashName(keyName, NameHash::FileKey));
  return words;
}

// Takes the words by value because they are encrypted in place. The room they are written to must
// already be in `bytes`.
void PutTable(std::string& bytes, std::uint32_t offset, std::vector<std::uint32_t> words, std::string_view keyName) {
  EncryptWords(words, HashName(keyName, NameHash::FileKey));
  for (std::size_t i = 0; i < words.size(); ++i) PutWord(bytes, offset + 4 * i, words[i]);
}

constexpr char hashTableName[] = "(hash table)";
constexpr char blockTableName[] = "(block table)";

std::string Number(std::uint64_t value) { return std::to_string(value); }

// The game's header test: anything else and the game starts the archive again, empty.
void CheckHeader(std::string_view bytes) {
  // Comes first, since the field reads below and the table reads after this check index the bytes
  // without a test of their own.
  if (bytes.size() < dataStart)
    throw NotInGameLayout("it has " + Number(bytes.size()) + " bytes, too few for the tables");
  if (bytes.substr(0, 4) != std::string_view("MPQ\x1A", 4)) throw NotInGameLayout("it is no MPQ archive");
  if (WordAt(bytes, 4) != mpqHeaderSize || HalfAt(bytes, 12) != 0 || HalfAt(bytes, 14) != sectorShift) {
    throw NotInGameLayout("its header is not of the game's format, version and sector size");
  }
  // An exact match: a file cut short and one with bytes added at its end are both refused.
  if (WordAt(bytes, 8) != bytes.size()) {
    throw NotInGameLayout("its header says " + Number(WordAt(bytes, 8)) + " bytes, the file has " +
                          Number(bytes.size()));
  }
  if (WordAt(bytes, 16) != hashTableOffset || WordAt(bytes, 20) != blockTableOffset ||
      WordAt(bytes, 24) != tableEntries || WordAt(bytes, 28) != tableEntries) {
    throw NotInGameLayout("its tables are not where the game puts them");
  }
}

// Rounds up, in 64 bits so that a size near the top of 32 bits does not wrap: 4096 bytes make 1
// sector, 4097 make 2, and 0 make 0.
std::uint64_t SectorCount(std::uint32_t size) { return (std::uint64_t{size} + sectorSize - 1) / sectorSize; }

// The file in sectors behind their offset table, each stored raw, as the game stores a sector that
// implosion does not make smaller; an encoded file is the output of a stream cipher, which it never
// does by more than a few bytes, and a reader tells a raw sector by its length alone.
std::string StoredForm(std::string_view bytes) {
  const std::size_t sectors = static_cast<std::size_t>(SectorCount(static_cast<std::uint32_t>(bytes.size())));
  // There is one offset more than there are sectors: the first is the table's own length, and each
  // later one tells where a sector ends. For 5000 bytes the table takes 12 bytes and holds 12,
  // 4108 and 5012.
  std::string stored(4 * (sectors + 1), '\0');
  PutWord(stored, 0, static_cast<std::uint32_t>(stored.size()));
  for (std::size_t i = 0; i < sectors; ++i) {
    stored += bytes.substr(i * sectorSize, sectorSize);
    PutWord(stored, 4 * (i + 1), static_cast<std::uint32_t>(stored.size()));
  }
  return stored;
}

}  // namespace

SaveArchive::SaveArchive(std::string bytes) : bytes_(std::move(bytes)) {
  CheckHeader(bytes_);
  const std::vector<std::uint32_t> hashWords = TableWords(bytes_, hashTableOffset, hashTableName);
  const std::vector<std::uint32_t> blockWords = TableWords(bytes_, blockTableOffset, blockTableName);
  for (std::size_t i = 0; i < tableEntries; ++i) {
    hashes_.push_back({hashWords[4 * i], hashWords[4 * i + 1], hashWords[4 * i + 2], hashWords[4 * i + 3]});
    blocks_.push_back({blockWords[4 * i], blockWords[4 * i + 1], blockWords[4 * i + 2], blockWords[4 * i + 3]});
  }
  // Every file must be one that can be carried over whole when the save is written again.
  for (const HashEntry& hash : hashes_) {
    if (hash.block == emptyEntry || hash.block == deletedEntry) continue;
    if (hash.block >= tableEntries) throw DamagedSave("a name points past the block table");
    const BlockEntry& block = blocks_[hash.block];
    if (block.flags != gameFileFlags) throw NotInGameLayout("a file is not stored as the game stores its files");
    // Called for its checks alone, the offsets are dropped. A damaged file thus stops the save
    // from opening, even if nobody asks for that file.
    SectorTable(block);
  }
}

// Returns offsets counted from the block's start, sector i running from entry i to entry i + 1.
// The claimed size is checked before memory is taken for the table, and the table's place before
// it is read.
std::vector<std::uint32_t> SaveArchive::SectorTable(const BlockEntry& block) const {
  if (block.size > largestFile) throw DamagedSave("a file claims " + Number(block.size) + " bytes");
  const std::uint64_t sectors = SectorCount(block.size);
  const std::uint64_t tableSize = 4 * (sectors + 1);
  // The sum is 64-bit because tableSize is, so a large offset cannot wrap round to a small one and
  // pass.
  if (block.offset < dataStart || block.offset + tableSize > bytes_.size()) {
    throw DamagedSave("a file lies outside the archive's data");
  }
  std::vector<std::uint32_t> table(static_cast<std::size_t>(sectors + 1));
  for (std::size_t i = 0; i < table.size(); ++i) table[i] = WordAt(bytes_, block.offset + 4 * i);
  // The last offset is the end of the last sector; together with the rising order tested below it
  // bounds all the others.
  if (table[0] != tableSize || block.offset + std::uint64_t{table.back()} > bytes_.size()) {
    throw DamagedSave("a file's sectors lie outside the archive");
  }
  for (std::size_t i = 0; i + 1 < table.size(); ++i) {
    // The last sector holds what is left: for 5000 bytes the second one unpacks to 904. A sector
    // may be neither empty nor longer than its unpacked bytes, and equal length is how Read knows
    // a raw one.
    const std::uint64_t unpacked = std::min<std::uint64_t>(sectorSize, block.size - i * sectorSize);
    if (table[i + 1] <= table[i] || table[i + 1] - table[i] > unpacked) throw DamagedSave("a file's sectors overlap");
  }
  return table;
}

std::optional<std::size_t> SaveArchive::FindBlock(std::string_view name) const {
  const std::uint32_t checkA = HashName(name, NameHash::NameA), checkB = HashName(name, NameHash::NameB);
  // The mask acts as a remainder because 2048 is a power of two. The table does not hold the names
  // themselves, so a match means that both check hashes agree and the locale is 0.
  const std::uint32_t start = HashName(name, NameHash::TableIndex) & (tableEntries - 1);
  // Goes round the table once at most, so the search ends even where no entry is empty.
  for (std::uint32_t i = 0; i < tableEntries; ++i) {
    const HashEntry& hash = hashes_[(start + i) % tableEntries];
    // Names are placed at the first free entry from their start, so an empty one means the name is
    // not there. A deleted one may have names placed behind it, and the search goes on.
    if (hash.block == emptyEntry) break;
    if (hash.block == deletedEntry) continue;
    if (hash.checkA == checkA && hash.checkB == checkB && hash.locale == 0) return hash.block;
  }
  return std::nullopt;
}

// Joins the sectors in order, raw ones copied and the others exploded. A file that is there with
// no bytes gives an empty string, not none.
std::optional<std::string> SaveArchive::Read(std::string_view name) const {
  const std::optional<std::size_t> index = FindBlock(name);
  if (!index) return std::nullopt;
  const BlockEntry& block = blocks_[*index];
  const std::vector<std::uint32_t> table = SectorTable(block);
  std::string bytes;
  bytes.reserve(block.size);
  for (std::size_t i = 0; i + 1 < table.size(); ++i) {
    const std::size_t unpacked = std::min<std::size_t>(sectorSize, block.size - i * sectorSize);
    const std::string_view stored = std::string_view(bytes_).substr(block.offset + table[i], table[i + 1] - table[i]);
    if (stored.size() == unpacked) {
      bytes += stored;
      continue;
    }
    try {
      bytes += ExplodeSector(stored, unpacked);
    } catch (const GameFileError& error) {
      // Becomes the kind of error the other checks throw, with the file's name added to the text.
      throw DamagedSave("its file '" + std::string(name) + "' " + error.what());
    }
  }
  return bytes;
}

// Copies the blocks in use, in their old order, behind new tables and numbers them without gaps; a
// block that no hash entry points to is dropped. newIndex then carries the new numbers into the
// hash table.
std::string SaveArchive::Replaced(const std::vector<NamedFile>& files) const {
  // Keyed by block number, so if a name is given twice the later entry wins.
  std::map<std::size_t, const NamedFile*> replaced;
  for (const NamedFile& file : files) {
    const std::optional<std::size_t> index = FindBlock(file.name);
    // A logic_error, since this is a mistake of the caller and not a damaged save.
    if (!index) throw std::logic_error("a file not in the save replaced: " + file.name);
    replaced[*index] = &file;
  }
  std::vector<bool> live(tableEntries, false);
  for (const HashEntry& hash : hashes_) {
    // Both marks are larger than the table, so this test leaves them out. Two names on one block
    // mark it once, and both get the same new number.
    if (hash.block < tableEntries) live[hash.block] = true;
  }
  // Room for the header and tables comes first, so that out.size() is the offset of the next file
  // in the loop below.
  std::string out(dataStart, '\0');
  std::vector<std::uint32_t> newIndex(tableEntries, emptyEntry);
  std::vector<std::uint32_t> blockWords(tableEntries * 4, 0);
  std::uint32_t next = 0;
  for (std::size_t index = 0; index < tableEntries; ++index) {
    if (!live[index]) continue;
    const BlockEntry& block = blocks_[index];
    const auto file = replaced.find(index);
    // The last sector offset is the stored length, offset table included, and is used in place of
    // the entry's `allocated`. Sector offsets count from the block's start, so the copied bytes
    // stay right wherever they land.
    const std::string stored = file != replaced.end() ? StoredForm(file->second->bytes)
                                                      : bytes_.substr(block.offset, SectorTable(block).back());
    const std::uint32_t size =
        file != replaced.end() ? static_cast<std::uint32_t>(file->second->bytes.size()) : block.size;
    const std::uint32_t entry[] = {static_cast<std::uint32_t>(out.size()), static_cast<std::uint32_t>(stored.size()),
                                   size, gameFileFlags};
    std::copy(std::begin(entry), std::end(entry), blockWords.begin() + 4 * next);
    // If blocks 0, 2 and 5 are in use, they become 0, 1 and 2.
    newIndex[index] = next++;
    out += stored;
  }
  std::vector<std::uint32_t> hashWords;
  // Entries keep their places because a search starts from the name's hash. Empty and deleted
  // marks go over unchanged, so searches stop and continue where they did before.
  for (const HashEntry& hash : hashes_) {
    const std::uint32_t block = hash.block < tableEntries ? newIndex[hash.block] : hash.block;
    hashWords.insert(hashWords.end(), {hash.checkA, hash.checkB, hash.locale, block});
  }
  out.replace(0, 4, "MPQ\x1A", 4);
  PutWord(out, 4, mpqHeaderSize);
  // Written after the files are added: it must be the whole length, which CheckHeader compares
  // with the file's.
  PutWord(out, 8, static_cast<std::uint32_t>(out.size()));
  PutHalf(out, 12, 0);
  PutHalf(out, 14, sectorShift);
  PutWord(out, 16, hashTableOffset);
  PutWord(out, 20, blockTableOffset);
  PutWord(out, 24, tableEntries);
  PutWord(out, 28, tableEntries);
  PutTable(out, blockTableOffset, std::move(blockWords), blockTableName);
  PutTable(out, hashTableOffset, std::move(hashWords), hashTableName);
  return out;
}

}  // namespace kelvorn
