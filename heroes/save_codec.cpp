/*
 * Encodes and decodes a save's files with a cipher that chains on the plain bytes. CodecKeyState
 * turns the password into a start state; for each 64-byte block the state, as 20 bytes, is XORed
 * over the data, and CodecBlock then mixes the block's plain bytes into it. Blocks must therefore
 * be handled in order from the first, and both directions pass through the same states. The first
 * word of the final state goes into the trailer, where decoding compares it with its own.
 */
#include "heroes/save_codec.h"

#include <algorithm>
#include <stdexcept>

namespace kelvorn {

namespace {

constexpr std::size_t blockSize = 64;
constexpr std::size_t trailerSize = 8;
constexpr std::size_t stateBytes = 20;
constexpr std::size_t keySize = 136;
// The key's last 64 bytes make the start state; the first 72 are not used after the password is mixed in.
constexpr std::size_t keyBlockStart = keySize - blockSize;

// A rotation as the game's code computes it, on a signed word: the bits shifted in from the right
// come from an arithmetic shift, so a negative word fills its high bits with ones.
std::uint32_t SignedRotate(std::uint32_t x, unsigned n) {
  const std::uint32_t filled = (x & 0x80000000u) != 0 ? 0xFFFFFFFFu << n : 0;
  return (x << n) | (x >> (32 - n)) | filled;
}

std::uint32_t LittleWord(const std::uint8_t* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
         static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

// Lowest byte of a word first, whatever the machine's own order: byte 5 is bits 8 to 15 of word 1.
std::array<std::uint8_t, stateBytes> StateBytes(const CodecState& state) {
  std::array<std::uint8_t, stateBytes> bytes{};
  for (std::size_t i = 0; i < stateBytes; ++i) bytes[i] = static_cast<std::uint8_t>(state[i / 4] >> (8 * (i % 4)));
  return bytes;
}

// The C runtime's generator that the game's build links, seeded as the game seeds it for the key.
class GameBuildRandom {
 public:
  explicit GameBuildRandom(std::uint32_t seed) : state_(seed) {}
  // Relies on unsigned wrap-around and returns bits 16 to 30 of the new state, so a value depends
  // on how many were drawn before it.
  std::uint32_t Next() {
    state_ = state_ * 214013u + 2531011u;
    return (state_ >> 16) & 0x7FFFu;
  }

 private:
  std::uint32_t state_;
};

constexpr std::uint32_t keySeed = 0x7058;

}  // namespace

CodecState CodecStartState() { return {0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u, 0xC3D2E1F0u}; }

CodecState CodecBlock(CodecState state, const std::uint8_t* block) {
  std::uint32_t w[80];
  // Words are read lowest byte first, where SHA-1 reads the highest first.
  for (std::size_t i = 0; i < 16; ++i) w[i] = LittleWord(block + 4 * i);
  for (std::size_t i = 16; i < 80; ++i) w[i] = w[i - 16] ^ w[i - 14] ^ w[i - 8] ^ w[i - 3];
  std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3], e = state[4];
  for (std::size_t i = 0; i < 80; ++i) {
    std::uint32_t f = 0, k = 0;
    if (i < 20) {
      f = (b & c) | (~b & d);
      k = 0x5A827999u;
    } else if (i < 40) {
      f = b ^ c ^ d;
      k = 0x6ED9EBA1u;
    } else if (i < 60) {
      f = (b & c) | (b & d) | (c & d);
      k = 0x8F1BBCDCu;
    } else {
      f = b ^ c ^ d;
      k = 0xCA62C1D6u;
    }
    const std::uint32_t next = SignedRotate(a, 5) + f + e + w[i] + k;
    e = d;
    d = c;
    c = SignedRotate(b, 30);
    b = a;
    a = next;
  }
  state[0] += a;
  state[1] += b;
  state[2] += c;
  state[3] += d;
  state[4] += e;
  return state;
}

CodecState CodecKeyState(std::string_view password) {
  std::uint8_t key[keySize];
  GameBuildRandom random(keySeed);
  // The first 72 bytes must be drawn too, though they are not used in the end: without them the
  // later ones would come out different.
  for (std::uint8_t& byte : key) byte = static_cast<std::uint8_t>(random.Next());
  std::uint8_t repeated[blockSize] = {};
  // Repeats the password to 64 bytes, so `abc` becomes abcabc and so on, and a longer one counts
  // by its first 64 bytes alone. The test for an empty one avoids a remainder by zero.
  for (std::size_t i = 0; i < blockSize && !password.empty(); ++i) {
    repeated[i] = static_cast<std::uint8_t>(password[i % password.size()]);
  }
  const auto mix = StateBytes(CodecBlock(CodecStartState(), repeated));
  // The 20 bytes repeat along the key: byte 72, the first one used, takes byte 12 of the mix.
  for (std::size_t i = 0; i < keySize; ++i) key[i] ^= mix[i % stateBytes];
  return CodecBlock(CodecStartState(), key + keyBlockStart);
}

std::string EncodeSaveFile(std::string_view plain, std::string_view password) {
  // The trailer has no way to say "no bytes", and the game never stores an empty file.
  if (plain.empty()) throw std::logic_error("an empty file encoded");
  // Rounds up: a hero of 1266 bytes takes 20 blocks, 1288 bytes with the trailer.
  const std::size_t blocks = (plain.size() + blockSize - 1) / blockSize;
  std::string encoded(blocks * blockSize + trailerSize, '\0');
  CodecState state = CodecKeyState(password);
  for (std::size_t block = 0; block < blocks; ++block) {
    std::uint8_t bytes[blockSize] = {};
    const std::string_view part = plain.substr(block * blockSize, blockSize);
    std::copy(part.begin(), part.end(), bytes);
    // Taken before the block is mixed in, because the decoder needs the same pad before it knows
    // the block's plain bytes.
    const auto pad = StateBytes(state);
    state = CodecBlock(state, bytes);
    for (std::size_t j = 0; j < blockSize; ++j) {
      encoded[block * blockSize + j] = static_cast<char>(bytes[j] ^ pad[j % stateBytes]);
    }
  }
  char* trailer = encoded.data() + blocks * blockSize;
  for (std::size_t i = 0; i < 4; ++i) trailer[i] = static_cast<char>(state[0] >> (8 * i));
  // The bytes used in the last block, 1 to 64: 1266 - 19 * 64 = 50, while a full block gives 64
  // and not 0.
  trailer[5] = static_cast<char>(plain.size() - (blocks - 1) * blockSize);
  return encoded;
}

std::optional<std::string> DecodeSaveFile(std::string_view encoded, std::string_view password) {
  // The first test also keeps the subtraction from wrapping on a file shorter than the trailer.
  if (encoded.size() <= trailerSize || (encoded.size() - trailerSize) % blockSize != 0) return std::nullopt;
  const std::size_t blocks = (encoded.size() - trailerSize) / blockSize;
  std::string plain(blocks * blockSize, '\0');
  CodecState state = CodecKeyState(password);
  for (std::size_t block = 0; block < blocks; ++block) {
    std::uint8_t bytes[blockSize];
    const auto pad = StateBytes(state);
    for (std::size_t j = 0; j < blockSize; ++j) {
      bytes[j] = static_cast<std::uint8_t>(encoded[block * blockSize + j]) ^ pad[j % stateBytes];
      plain[block * blockSize + j] = static_cast<char>(bytes[j]);
    }
    // Fed with the decoded bytes, as the encoder feeds its own, so one wrong byte alters the state
    // from here on.
    state = CodecBlock(state, bytes);
  }
  const auto* trailer = reinterpret_cast<const std::uint8_t*>(encoded.data() + blocks * blockSize);
  const std::size_t lastBlock = trailer[5];
  // A wrong password is noticed here and not earlier, so `plain` must not be used before this
  // test.
  if (LittleWord(trailer) != state[0] || trailer[4] != 0 || lastBlock == 0 || lastBlock > blockSize) {
    return std::nullopt;
  }
  // Cuts off the zeros that filled the last block: 1280 - 64 + 50 = 1266.
  plain.resize(plain.size() - blockSize + lastBlock);
  return plain;
}

}  // namespace kelvorn
