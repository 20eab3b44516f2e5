/*
 * Builds save archives as byte strings through two separate steps, which the caller joins. Encode
 * turns plain text into ciphertext by chaining Block from a password-derived KeyState. Archive
 * takes named files whose bytes are already encoded where needed, cuts them into sectors, and
 * fills a block table and a hash table that Hash and Encrypt protect with the words of CryptWord.
 * Archive never calls Encode, so a File given plain bytes is stored plain.
 */
#pragma once
// Saves of the game made for tests, written from the published description of the game's saves
// and sharing no code with the program: the codec (its key from the C runtime's generator and the
// password, its SHA-1 variant), and the archive in the game's layout, each sector stored raw or
// imploded by StormLib.

#include <StormLib.h>

#include <cstdint>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

namespace test_save {

using Words5 = std::vector<std::uint32_t>;

// The signed shift fills with copies of the top bit, so this is no true rotation: 0x80000000 by 5
// gives 0xFFFFFFF0, not 0x10. An unsigned shift would change every key and pad.
inline std::uint32_t Rot(std::uint32_t x, int n) {  // as the game: arithmetic shift of a signed word
  return static_cast<std::uint32_t>(static_cast<std::int32_t>(x) >> (32 - n)) | (x << n);
}

inline Words5 Block(Words5 h, const unsigned char* p) {
  std::uint32_t w[80];
  for (int i = 0; i < 16; ++i) std::memcpy(&w[i], p + 4 * i, 4);  // the tests run on little-endian machines
  for (int i = 16; i < 80; ++i) w[i] = w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16];
  std::uint32_t v[5] = {h[0], h[1], h[2], h[3], h[4]};
  for (int i = 0; i < 80; ++i) {
    const std::uint32_t f = i < 20   ? ((v[1] & v[2]) | (~v[1] & v[3])) + 0x5A827999u
                            : i < 40 ? (v[1] ^ v[2] ^ v[3]) + 0x6ED9EBA1u
                            : i < 60 ? ((v[1] & v[2]) | (v[1] & v[3]) | (v[2] & v[3])) + 0x8F1BBCDCu
                                     : (v[1] ^ v[2] ^ v[3]) + 0xCA62C1D6u;
    const std::uint32_t t = Rot(v[0], 5) + f + v[4] + w[i];
    v[4] = v[3];
    v[3] = v[2];
    v[2] = Rot(v[1], 30);
    v[1] = v[0];
    v[0] = t;
  }
  for (int i = 0; i < 5; ++i) h[i] += v[i];
  return h;
}

inline Words5 Sha0() { return {0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u, 0xC3D2E1F0u}; }

// The password must not be empty, as its length is a divisor here; it is repeated to fill 64
// bytes. Only the last 64 of the 136 key bytes reach the returned state.
inline Words5 KeyState(const std::string& password) {
  unsigned char key[136];
  std::uint32_t r = 0x7058;
  for (unsigned char& k : key) {
    r = r * 214013u + 2531011u;
    k = static_cast<unsigned char>(r >> 16);
  }
  unsigned char pw[64];
  for (int i = 0; i < 64; ++i) pw[i] = static_cast<unsigned char>(password[i % password.size()]);
  const Words5 d = Block(Sha0(), pw);
  // The 20 digest bytes repeat along the key, low byte of each word first: i = 27 takes byte 3 of
  // d[1].
  for (int i = 0; i < 136; ++i) key[i] ^= static_cast<unsigned char>(d[(i % 20) / 4] >> (8 * (i % 4)));
  return Block(Sha0(), key + 72);
}

inline std::string Encode(const std::string& plain, const std::string& password) {
  Words5 s = KeyState(password);
  std::string out;
  for (std::size_t at = 0; at < plain.size(); at += 64) {
    unsigned char p[64] = {};
    std::memcpy(p, plain.data() + at, std::min<std::size_t>(64, plain.size() - at));
    unsigned char pad[20];
    // The pad is copied before the state takes in this block, so each pad depends on the plain
    // text of the blocks before it, never on its own.
    std::memcpy(pad, s.data(), 20);
    s = Block(s, p);
    for (int j = 0; j < 64; ++j) out += static_cast<char>(p[j] ^ pad[j % 20]);
  }
  out.append(reinterpret_cast<const char*>(&s[0]), 4);
  out += '\0';
  // Counts the plain bytes in the last block; out already holds 5 trailer bytes here. For 100
  // bytes, out is 133 long, giving 100 - 64 = 36.
  out += static_cast<char>(plain.size() - (out.size() - 5 - 64));
  out.append(2, '\0');
  return out;
}

// The archive.
inline std::uint32_t CryptWord(int row, int i) {
  static std::vector<std::uint32_t> table;
  if (table.empty()) {
    table.resize(1280);
    std::uint32_t seed = 0x00100001;
    for (int a = 0; a < 256; ++a) {
      for (int b = 0; b < 5; ++b) {
        // Each entry takes two generator steps, and the five rows are filled side by side;
        // swapping the loops would give another table.
        seed = (seed * 125 + 3) % 0x2AAAAB;
        const std::uint32_t hi = seed & 0xFFFF;
        seed = (seed * 125 + 3) % 0x2AAAAB;
        table[b * 256 + a] = hi << 16 | (seed & 0xFFFF);
      }
    }
  }
  return table[row * 256 + i];
}

// Case does not matter. Types 0 to 2 give a name's slot and its two check words, type 3 a table's
// key.
inline std::uint32_t Hash(const std::string& name, int type) {
  std::uint32_t s1 = 0x7FED7FED, s2 = 0xEEEEEEEE;
  for (char c : name) {
    const std::uint32_t u = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(c)));
    s1 = CryptWord(type, static_cast<int>(u)) ^ (s1 + s2);
    s2 = u + s1 + s2 + (s2 << 5) + 3;
  }
  return s1;
}

inline void Encrypt(std::vector<std::uint32_t>& words, std::uint32_t key) {
  std::uint32_t seed = 0xEEEEEEEE;
  for (std::uint32_t& w : words) {
    seed += CryptWord(4, static_cast<int>(key & 0xFF));
    const std::uint32_t plain = w;
    w = plain ^ (key + seed);
    key = ((~key << 21) + 0x11111111) | (key >> 11);
    // The seed runs on from the plain word, so a table must be encrypted whole, from its first
    // word.
    seed = plain + seed + (seed << 5) + 3;
  }
}

struct File {
  std::string name;
  std::string bytes;  // as the archive holds them: encoded where the game encodes
  bool implode = false;
};

inline void Put32(std::string& s, std::size_t at, std::uint32_t v) { std::memcpy(&s[at], &v, 4); }

inline std::string Archive(const std::vector<File>& files) {
  // 104 bytes, then two tables of 32768 bytes each: the first file starts at 65640.
  std::string out(65640, '\0');
  std::vector<std::uint32_t> blocks(8192, 0), hashes(8192, 0xFFFFFFFF);
  for (std::size_t b = 0; b < files.size(); ++b) {
    const std::string& data = files[b].bytes;
    const std::size_t n = (data.size() + 4095) / 4096;
    std::string stored(4 * (n + 1), '\0');
    // Offsets count from the block's own start, so the first equals the offset table's size: 5000
    // bytes make 2 sectors and 3 offsets, starting at 12.
    Put32(stored, 0, static_cast<std::uint32_t>(stored.size()));
    for (std::size_t i = 0; i < n; ++i) {
      std::string sector = data.substr(i * 4096, 4096);
      if (files[b].implode) {
        std::string packed(sector.size(), '\0');
        int length = static_cast<int>(packed.size());
        // A sector that does not shrink stays raw, and its full length tells it apart.
        if (SCompImplode(packed.data(), &length, sector.data(), static_cast<int>(sector.size())) &&
            static_cast<std::size_t>(length) < sector.size()) {
          sector = packed.substr(0, static_cast<std::size_t>(length));
        }
      }
      stored += sector;
      Put32(stored, 4 * (i + 1), static_cast<std::uint32_t>(stored.size()));
    }
    const std::uint32_t entry[] = {static_cast<std::uint32_t>(out.size()), static_cast<std::uint32_t>(stored.size()),
                                   static_cast<std::uint32_t>(data.size()), 0x80000100u};
    std::copy(entry, entry + 4, blocks.begin() + 4 * static_cast<std::ptrdiff_t>(b));
    out += stored;
    // A taken slot passes the file on to the next one, wrapping after 2047; the search ends only
    // while a slot is free.
    std::uint32_t slot = Hash(files[b].name, 0) & 0x7FF;
    while (hashes[4 * slot + 3] != 0xFFFFFFFF) slot = (slot + 1) & 0x7FF;
    const std::uint32_t hash[] = {Hash(files[b].name, 1), Hash(files[b].name, 2), 0, static_cast<std::uint32_t>(b)};
    std::copy(hash, hash + 4, hashes.begin() + 4 * slot);
  }
  Encrypt(blocks, Hash("(block table)", 3));
  Encrypt(hashes, Hash("(hash table)", 3));
  std::memcpy(&out[104], blocks.data(), 32768);
  std::memcpy(&out[32872], hashes.data(), 32768);
  // Written last, since it holds the final size. The 3 in the upper half of the fourth word is the
  // sector size shift: 512 << 3 = 4096, as cut above.
  const std::uint32_t header[] = {0x1A51504D, 32,  static_cast<std::uint32_t>(out.size()), 0x00030000, 32872, 104,
                                  2048,       2048};
  std::memcpy(&out[0], header, sizeof header);
  return out;
}

}  // namespace test_save
