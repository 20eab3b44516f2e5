/*
 * Hashes names and encrypts or decrypts 32-bit words as MPQ archives need it, all from one table
 * computed at first use. DecryptWords and EncryptWords undo each other when given the same key.
 */
#include "pictures/mpq_crypt.h"

#include <array>

namespace kelvorn {

namespace {

using CryptTable = std::array<std::uint32_t, 0x500>;

CryptTable MakeCryptTable() {
  CryptTable table{};
  std::uint32_t seed = 0x00100001;
  for (std::uint32_t first = 0; first < 0x100; ++first) {
    // Fills one entry in each of the five blocks of 0x100, for `first` 1 the entries 0x001, 0x101
    // up to 0x401. The seed runs on through both loops, so their order fixes the values.
    for (std::uint32_t at = first, i = 0; i < 5; ++i, at += 0x100) {
      seed = (seed * 125 + 3) % 0x2AAAAB;
      const std::uint32_t high = (seed & 0xFFFF) << 16;
      seed = (seed * 125 + 3) % 0x2AAAAB;
      table[at] = high | (seed & 0xFFFF);
    }
  }
  return table;
}

const CryptTable& Table() {
  static const CryptTable table = MakeCryptTable();
  return table;
}

}  // namespace

std::uint32_t HashName(std::string_view name, NameHash kind) {
  const CryptTable& table = Table();
  std::uint32_t seed1 = 0x7FED7FED;
  std::uint32_t seed2 = 0xEEEEEEEE;
  for (const char c : name) {
    std::uint32_t letter = static_cast<unsigned char>(c);
    // Makes the hash blind to ASCII case: 'a' (0x61) counts as 'A' (0x41).
    if (letter >= 'a' && letter <= 'z') letter -= 'a' - 'A';
    seed1 = table[static_cast<std::uint32_t>(kind) * 0x100 + letter] ^ (seed1 + seed2);
    seed2 = letter + seed1 + seed2 + (seed2 << 5) + 3;
  }
  return seed1;
}

void DecryptWords(std::vector<std::uint32_t>& words, std::uint32_t key) {
  const CryptTable& table = Table();
  std::uint32_t seed = 0xEEEEEEEE;
  for (std::uint32_t& word : words) {
    seed += table[0x400 + (key & 0xFF)];
    const std::uint32_t plain = word ^ (key + seed);
    key = ((~key << 0x15) + 0x11111111) | (key >> 0x0B);
    // The seed takes in the plain word, so each word depends on those before it and must be
    // decrypted in order.
    seed = plain + seed + (seed << 5) + 3;
    word = plain;
  }
}

void EncryptWords(std::vector<std::uint32_t>& words, std::uint32_t key) {
  const CryptTable& table = Table();
  std::uint32_t seed = 0xEEEEEEEE;
  for (std::uint32_t& word : words) {
    seed += table[0x400 + (key & 0xFF)];
    // Kept because the seed below needs the plain word after its place has been overwritten.
    const std::uint32_t plain = word;
    word = plain ^ (key + seed);
    key = ((~key << 0x15) + 0x11111111) | (key >> 0x0B);
    seed = plain + seed + (seed << 5) + 3;
  }
}

}  // namespace kelvorn
