// The checks of an archive's structure on what no archive can be, each made from a small archive
// of StormLib's by changing one entry of its encrypted tables: the block table (an entry's place and
// sizes), the hash table (the block it names) and a sector offset table.

#include "pictures/archive_checks.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "files/file_descriptor.h"
#include "pictures/mpq_crypt.h"
#include "pictures/picture_error.h"
#include "support/damaged_archives.h"

namespace {

using namespace kelvorn;
using damage::WordAt;

// The format's encryption, written here again from its description, so that the test does not
// lean on the decryption it checks against.
void EncryptWords(std::vector<std::uint32_t>& words, std::uint32_t key) {
  static const std::array<std::uint32_t, 0x500> table = [] {
    std::array<std::uint32_t, 0x500> made{};
    std::uint32_t seed = 0x00100001;
    for (std::uint32_t first = 0; first < 0x100; ++first) {
      for (std::uint32_t i = 0; i < 5; ++i) {
        seed = (seed * 125 + 3) % 0x2AAAAB;
        const std::uint32_t high = (seed & 0xFFFF) << 16;
        seed = (seed * 125 + 3) % 0x2AAAAB;
        made[first + i * 0x100] = high | (seed & 0xFFFF);
      }
    }
    return made;
  }();
  std::uint32_t seed = 0xEEEEEEEE;
  for (std::uint32_t& word : words) {
    seed += table[0x400 + (key & 0xFF)];
    const std::uint32_t plain = word;
    word = plain ^ (key + seed);
    key = ((~key << 0x15) + 0x11111111) | (key >> 0x0B);
    seed = plain + seed + (seed << 5) + 3;
  }
}

std::vector<std::uint32_t> WordsAt(const Bytes& bytes, std::size_t at, std::size_t count) {
  std::vector<std::uint32_t> words(count);
  for (std::size_t i = 0; i < count; ++i) words[i] = WordAt(bytes, at + i * 4);
  return words;
}

void PutWords(Bytes& bytes, std::size_t at, const std::vector<std::uint32_t>& words) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    for (int b = 0; b < 4; ++b) bytes[at + i * 4 + b] = static_cast<std::uint8_t>(words[i] >> (8 * b));
  }
}

// The archive with one plain word of an encrypted table changed: `count` words from `at`, encrypted
// with `key`.
Bytes WithPlainWord(Bytes archive, std::size_t at, std::size_t count, std::uint32_t key, std::size_t word,
                    std::uint32_t value) {
  std::vector<std::uint32_t> words = WordsAt(archive, at, count);
  DecryptWords(words, key);
  words[word] = value;
  EncryptWords(words, key);
  PutWords(archive, at, words);
  return archive;
}

std::string ErrorOf(const Bytes& archive) {
  const TempFolder folder;
  folder.Write("a.mpq", archive);
  const FileDescriptor file(::open(folder.File("a.mpq").c_str(), O_RDONLY | O_CLOEXEC));
  try {
    CheckArchiveStructure(file.Get(), archive.size());
    CheckArchiveFileStructure(file.Get(), archive.size(), Objcurs);
  } catch (const GameFileError& error) {
    return error.what();
  }
  return "(no error)";
}

TEST(ArchiveChecks, RefuseWhatNoArchiveCanBe) {
  const Bytes good = damage::Made(MPQ_FILE_IMPLODE | MPQ_FILE_ENCRYPTED, 0);
  const std::size_t hashes = WordAt(good, 16);
  const std::size_t blocks = WordAt(good, 20);
  const std::uint32_t blockKey = HashName("(block table)", NameHash::FileKey);
  const std::uint32_t hashKey = HashName("(hash table)", NameHash::FileKey);
  const std::size_t blockWords = WordAt(good, 28) * 4;
  // Block 0 is Objcurs.CEL, imploded and encrypted; its sector offsets are encrypted with its key less one.
  const std::uint32_t block0 = [&] {
    std::vector<std::uint32_t> words = WordsAt(good, blocks, 4);
    DecryptWords(words, blockKey);
    return words[0];
  }();
  // The hash entry of Objcurs.CEL: where its block index lies.
  const std::size_t objcursEntry = [&] {
    std::vector<std::uint32_t> words = WordsAt(good, hashes, WordAt(good, 24) * 4);
    DecryptWords(words, hashKey);
    for (std::size_t entry = 0; entry < words.size(); entry += 4) {
      if (words[entry] == HashName(Objcurs, NameHash::NameA) && words[entry + 1] == HashName(Objcurs, NameHash::NameB))
        return entry;
    }
    return std::size_t{0};
  }();
  const std::uint32_t sectorKey = HashName("Objcurs.CEL", NameHash::FileKey) - 1;
  const std::size_t sectors = (damage::SmallObjcurs().size() + 4095) / 4096;
  const std::string offsets = "is damaged: the sector offsets of Data\\Inv\\Objcurs.CEL (block 0) ";

  const struct {
    const char* what;
    Bytes archive;
    std::string error;
  } cases[] = {
      {"the archive as StormLib made it", good, "(no error)"},
      {"a block beyond the file", WithPlainWord(good, blocks, blockWords, blockKey, 0, 0x7FFFFFF0),
       "is damaged: block 0 lies outside the file"},
      {"a stored file larger than its block",
       WithPlainWord(WithPlainWord(good, blocks, blockWords, blockKey, 7, 0x80000000), blocks, blockWords, blockKey, 6,
                     0x00100000),
       "is damaged: block 1 holds fewer bytes than its file"},
      {"more sectors than the block can hold offsets for",
       WithPlainWord(good, blocks, blockWords, blockKey, 2, 0x7FFFFFFF),
       "is damaged: block 0 is too small for its sector offset table"},
      {"a hash entry of a block it does not have",
       WithPlainWord(good, hashes, WordAt(good, 24) * 4, hashKey, objcursEntry + 3, 99),
       "is damaged: the hash entry of Data\\Inv\\Objcurs.CEL names block 99, which it does not have"},
      {"sector offsets that start inside their own table", WithPlainWord(good, block0, sectors + 1, sectorKey, 0, 4),
       offsets + "start inside their own table"},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.archive), c.error) << c.what;
}

}  // namespace
