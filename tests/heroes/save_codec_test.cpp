// The game's codec: the worked example of the description it is built from, the same bytes as the
// tests' own encoder for every length and password, and every way a file fails to decode.

#include <gtest/gtest.h>

#include <cstdio>

#include "heroes/save_codec.h"
#include "support/save_encoder.h"

using namespace kelvorn;

namespace {

std::string Hex(std::string_view bytes) {
  std::string hex;
  char two[3];
  for (const char c : bytes) {
    std::snprintf(two, sizeof two, "%02x", static_cast<unsigned char>(c));
    hex += two;
  }
  return hex;
}

std::string StateHex(const CodecState& state) {
  std::string bytes;
  for (const std::uint32_t word : state) bytes.append(reinterpret_cast<const char*>(&word), 4);
  return Hex(bytes);
}

std::string Counting(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i);
  return bytes;
}

TEST(SaveCodec, WorkedExample) {
  const std::uint8_t zeros[64] = {};
  EXPECT_EQ(StateHex(CodecBlock(CodecStartState(), zeros)), "d40be59694f9f40996c1a67c603241f3e3839d0f");
  EXPECT_EQ(StateHex(CodecKeyState("xrgyrkj1")), "626df42b4ee42394d2becb9719154f6c36571323");
  EXPECT_EQ(StateHex(CodecKeyState("szqnlsk1")), "b9d9acaf9bf98c9d529f5c91ddaeb803d3366c20");
  EXPECT_EQ(StateHex(CodecKeyState("adslhfb1")), "ef234e6c5ae321b1f849538579d52008b3e51da7");
  EXPECT_EQ(StateHex(CodecKeyState("lshbkfg1")), "68d30499efc693f71cbe9f3728a934a476e9a3bc");

  const std::string encoded = EncodeSaveFile(Counting(16), "xrgyrkj1");
  EXPECT_EQ(Hex(encoded),
            "626cf6284ae12593dab7c19c15184163"
            "36571323626df42b4ee42394d2becb97"
            "19154f6c36571323626df42b4ee42394"
            "d2becb9719154f6c36571323626df42b"
            "8b8e780900100000");
  EXPECT_EQ(DecodeSaveFile(encoded, "xrgyrkj1"), Counting(16));
  EXPECT_EQ(DecodeSaveFile(encoded, "szqnlsk1"), std::nullopt);
}

TEST(SaveCodec, SameAsTheTestsOwnEncoderAndBack) {
  for (const char* password : {"xrgyrkj1", "szqnlsk1", "DESKTOP-1234567", "A"}) {
    for (const std::size_t size : {1, 63, 64, 65, 128, 1266, 5000}) {
      SCOPED_TRACE(std::string(password) + " " + std::to_string(size));
      const std::string plain = Counting(size);
      const std::string encoded = EncodeSaveFile(plain, password);
      EXPECT_EQ(encoded, test_save::Encode(plain, password));
      EXPECT_EQ(DecodeSaveFile(encoded, password), plain);
    }
  }
}

TEST(SaveCodec, RefusesWhatDoesNotDecode) {
  const std::string good = EncodeSaveFile(Counting(1266), "xrgyrkj1");
  const auto changed = [&](std::size_t at, char value) {
    std::string bytes = good;
    bytes[at] = value;
    return bytes;
  };
  const std::string cases[] = {
      good.substr(0, 8),                               // the trailer alone
      good.substr(0, good.size() - 1),                 // not whole blocks
      good.substr(64),                                 // a block missing
      changed(100, static_cast<char>(good[100] ^ 1)),  // a changed byte
      changed(good.size() - 4, 1),                     // the trailer's error byte
      changed(good.size() - 3, 0),                     // no bytes in the last block
      changed(good.size() - 3, 65),                    // more than a block
  };
  for (const std::string& bytes : cases) EXPECT_EQ(DecodeSaveFile(bytes, "xrgyrkj1"), std::nullopt);
}

}  // namespace
