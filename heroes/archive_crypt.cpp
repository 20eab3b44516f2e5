/*
 * Hashes names and encrypts tables of words with one shared table of 5 rows of 256 numbers, made
 * on first use. Rows 0 to 3 serve the four kinds of NameHash, and row 4 serves EncryptWords and
 * DecryptWords. These two undo each other only when given the same key and the same run of words
 * from its start.
 */
#include "heroes/archive_crypt.h"

#include <array>

#include "items/ascii.h"

namespace kelvorn {

namespace {

using CryptTable = std::array<std::array<std::uint32_t, 256>, 5>;

CryptTable MakeCryptTable() {
  CryptTable table{};
  std::uint32_t seed = 0x00100001u;
  const auto step = [&seed] {
    seed = (seed * 125 + 3) % 0x2AAAABu;
    return seed & 0xFFFFu;
  };
  for (std::size_t i = 0; i < 256; ++i) {
    for (std::size_t j = 0; j < 5; ++j) {
      // The high half is drawn in a statement of its own because C++ does not fix which side of |
      // is evaluated first. The first two draws, 0x55C6 and 0x36E2, make table[0][0] 0x55C636E2.
      const std::uint32_t high = step();
      table[j][i] = high << 16 | step();
    }
  }
  return table;
}

const CryptTable& Table() {
  static const CryptTable table = MakeCryptTable();
  return table;
}

// The table of the encryption's seed.
constexpr std::size_t seedRow = 4;

std::uint32_t NextKey(std::uint32_t key) { return ((~key << 21) + 0x11111111u) | (key >> 11); }

}  // namespace

std::uint32_t NameHash(std::string_view name, NameHashKind kind) {
  const auto& row = Table()[static_cast<std::size_t>(kind)];
  std::uint32_t s1 = 0x7FED7FEDu, s2 = 0xEEEEEEEEu;
  for (const char character : name) {
    // ASCII upper case alone, as the game's names are: the locale plays no part.
    const std::uint32_t c = static_cast<unsigned char>(AsciiUpper(character));
    s1 = row[c] ^ (s1 + s2);
    s2 = c + s1 + s2 + (s2 << 5) + 3;
  }
  return s1;
}

void EncryptWords(std::uint32_t* words, std::size_t count, std::uint32_t key) {
  std::uint32_t seed = 0xEEEEEEEEu;
  for (std::size_t i = 0; i < count; ++i) {
    seed += Table()[seedRow][key & 0xFF];
    const std::uint32_t plain = words[i];
    words[i] = plain ^ (key + seed);
    key = NextKey(key);
    seed = plain + seed + (seed << 5) + 3;
  }
}

void DecryptWords(std::uint32_t* words, std::size_t count, std::uint32_t key) {
  std::uint32_t seed = 0xEEEEEEEEu;
  for (std::size_t i = 0; i < count; ++i) {
    seed += Table()[seedRow][key & 0xFF];
    const std::uint32_t plain = words[i] ^ (key + seed);
    words[i] = plain;
    key = NextKey(key);
    // The seed takes in the plain word, as in EncryptWords, so each word depends on those before
    // it.
    seed = plain + seed + (seed << 5) + 3;
  }
}

}  // namespace kelvorn
