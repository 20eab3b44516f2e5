/*
 * Pins down how numbers, codes, names and flags turn from stored values into text or typed values
 * and back, by tables of exact values and by round trips. The two directions are not always
 * inverse: some amounts and spell levels out of range are stored as another value without an
 * error. Text that is not a number, by contrast, must fail with UserError.
 */
#include <gtest/gtest.h>

#include "files/user_error.h"
#include "items/encodings.h"

using namespace kelvorn;

namespace {

std::vector<int> BytesOf(std::int32_t word) {
  const auto bits = static_cast<std::uint32_t>(word);
  return {int(bits & 0xFF), int(bits >> 8 & 0xFF), int(bits >> 16 & 0xFF), int(bits >> 24)};
}

TEST(NumberTexts, ValidTextsGiveTheirNumber) {
  // Hex after $ fills the 32 bits, so $80000000 is the lowest number; leading zeros do not count
  // towards the eight digits. That number is written as -2147483647 - 1 because 2147483648 does
  // not fit an int.
  const std::pair<const char*, std::int32_t> cases[] = {
      {"0", 0},
      {"42", 42},
      {"-42", -42},
      {"+7", 7},
      {"   12", 12},
      {"  -3", -3},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483647", -2147483647},
      {"-2147483648", -2147483647 - 1},
      {"$FF", 255},
      {"$ff", 255},
      {"$FFFFFFFF", -1},
      {"$000000000001", 1},
      {"$80000000", -2147483647 - 1},
      {"$0", 0},
      {" $10", 16},
  };
  for (const auto& [text, value] : cases) {
    EXPECT_EQ(ParseNumber(text), value) << text;
  }
}

TEST(NumberTexts, OtherTextsFailWithTheirText) {
  for (const char* text : {"", " ", "-", "+", "$", "12 ", "1.5", "2147483648", "-2147483649", "$100000000", "$G", "- 1",
                           "+-1", "-$1", "0x10", "1e3", "\t1", "１"}) {
    try {
      ParseNumber(text);
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const UserError& error) {
      EXPECT_EQ(error.what(), "'" + std::string(text) + "' is not a valid integer value");
    }
  }
}

TEST(NumberTexts, ShowDecimal) {
  EXPECT_EQ(NumberText(0), "0");
  EXPECT_EQ(NumberText(-1), "-1");
  EXPECT_EQ(NumberText(-2147483647 - 1), "-2147483648");
  EXPECT_EQ(NumberText(255), "255");
}

TEST(HexCodes, ShowTwoUpperCaseDigitsAndLargeCodesAsNumberTexts) {
  EXPECT_EQ(HexCodeText(0), "00");
  EXPECT_EQ(HexCodeText(10), "0A");
  EXPECT_EQ(HexCodeText(255), "FF");
  EXPECT_EQ(HexCodeText(256), "$100");
  EXPECT_EQ(HexCodeText(-1), "$FFFFFFFF");
  EXPECT_EQ(WideCodeText(0), "$0");
  EXPECT_EQ(WideCodeText(26), "$1A");
  EXPECT_EQ(WideCodeText(-1), "$FFFFFFFF");
}

TEST(HexCodes, ParseTheFirstTwoCharactersOfTheDigitTable) {
  // Each of the two characters counts as its place among the digits 0 to F, or -1 if it is absent
  // or no such digit, and the first counts sixteenfold: "G1" is -16 + 1 = -15, "A" is 160 - 1 =
  // 159. A text with $ that is no valid number goes the same way: "$F - x" is -16 + 15 = -1. The
  // empty text is 0.
  const std::pair<const char*, std::int32_t> cases[] = {
      {"00", 0},  {"1F", 31}, {"FF", 255}, {"0x", -1},  {"G1", -15},   {"1f - x", 15},    {"0C - Fireball", 12},
      {"A", 159}, {"a", -17}, {"", 0},     {"ff", -17}, {"$100", 256}, {"$FFFFFFFF", -1}, {"$F - x", -1},
      {"$", -17},
  };
  for (const auto& [text, value] : cases) {
    EXPECT_EQ(ParseHexCode(text), value) << text;
  }
  for (std::int32_t code : {0, 1, 127, 255, 256, -1, 2147483647, -2147483647 - 1}) {
    EXPECT_EQ(ParseHexCode(HexCodeText(code)), code) << code;
    EXPECT_EQ(ParseHexCode(WideCodeText(code)), code) << code;
  }
}

TEST(FixedPoint, ShowsTheWholeAmount) {
  // The low 16 bits count 64ths, and a top byte of FF takes 1024 away: FEC0 is 65216 / 64 = 1019,
  // less 1024 gives -5.
  const std::pair<std::int32_t, const char*> cases[] = {
      {static_cast<std::int32_t>(0xFFFFFEC0), "-5"},  // C0 FE FF FF
      {0x00000140, "5"},                              // 40 01 00 00
      {static_cast<std::int32_t>(0xFFFF0000), "-1024"},
      {0x0000FFC0, "1023"},
      {0x00FF0140, "5"},  // byte 2 plays no part
      {static_cast<std::int32_t>(0xFFFF00C0), "-1021"},
  };
  for (const auto& [word, text] : cases) EXPECT_EQ(FixedText(word), text) << std::hex << word;
}

TEST(FixedPoint, StoresTheNumberAndTakesTheSignFromIt) {
  // Amounts outside -1024 to 1023 do not survive: 1024 * 64 = 65536 leaves the low 16 bits zero.
  // Below the range it is no plain wrap either, as -1025 * 64 would begin with the bytes C0 FF,
  // not C0 00.
  const std::pair<const char*, std::vector<int>> cases[] = {
      {"-5", {0xC0, 0xFE, 0xFF, 0xFF}},          {"5", {0x40, 0x01, 0x00, 0x00}},
      {" -5", {0xC0, 0xFE, 0xFF, 0xFF}},         {"-0", {0x00, 0x00, 0x00, 0x00}},
      {"1024", {0x00, 0x00, 0x00, 0x00}},        {"1023", {0xC0, 0xFF, 0x00, 0x00}},
      {"-1024", {0x00, 0x00, 0xFF, 0xFF}},       {"-1025", {0xC0, 0x00, 0xFF, 0xFF}},
      {"7", {0xC0, 0x01, 0x00, 0x00}},           {"2147483647", {0xC0, 0xFF, 0x00, 0x00}},
      {"-2147483647", {0x40, 0x01, 0xFF, 0xFF}},
  };
  for (const auto& [text, bytes] : cases) EXPECT_EQ(BytesOf(StoreFixed(text)), bytes) << text;
  for (int amount = -1024; amount <= 1023; ++amount) {
    ASSERT_EQ(StoreFixed(std::to_string(amount)), amount * 64);
    ASSERT_EQ(FixedText(amount * 64), std::to_string(amount));
  }
  EXPECT_THROW(StoreFixed(""), UserError);
  EXPECT_THROW(StoreFixed("-x"), UserError);
}

TEST(SpellLevel, IsBiasedIntoOneByte) {
  // From 126 up a byte shows as its value less 256, so 126 is -130. Storing -200 gives 256 - 200 =
  // 56, which then shows as 56.
  const std::pair<std::int32_t, const char*> shown[] = {{255, "-1"},  {126, "-130"}, {125, "125"},
                                                        {200, "-56"}, {0, "0"},      {56, "56"}};
  for (const auto& [value, text] : shown) EXPECT_EQ(SpellLevelText(value), text) << value;
  const std::pair<const char*, std::int32_t> stored[] = {{"-1", 255},  {"-3", 253},  {"5", 5},
                                                         {"-200", 56}, {" -1", 255}, {"-0", 0}};
  for (const auto& [text, value] : stored) EXPECT_EQ(StoreSpellLevel(text), value) << text;
  EXPECT_THROW(StoreSpellLevel("-"), UserError);
}

TEST(Names, EndAtTheFirstZeroByteAndKeepEveryOtherByte) {
  NameBytes field{};
  EXPECT_EQ(ReadName(field), "");
  const std::string high = "\x80\x81\x8D\x8F\x90\x9D\xFF\xE9";
  EXPECT_EQ(ReadName(StoreName(high)), high);

  const std::string longest(63, 'x');
  field = StoreName(longest);
  EXPECT_EQ(ReadName(field), longest);
  EXPECT_EQ(field[63], 0);

  // The 66 characters are cut to 63, which leaves room for the closing zero byte.
  field = StoreName(std::string(64, 'y') + "zz");
  EXPECT_EQ(ReadName(field), std::string(63, 'y'));

  field.fill('n');
  EXPECT_EQ(ReadName(field), std::string(64, 'n'));  // no zero byte: all 64 bytes
  field = StoreName("ab");
  EXPECT_EQ(field[2], 0);
  EXPECT_EQ(field[63], 0);
}

TEST(FlagsAndQuality, OnlyKnownValuesAnswer) {
  EXPECT_EQ(FlagChecked(0), false);
  EXPECT_EQ(FlagChecked(1), true);
  EXPECT_EQ(FlagChecked(2), std::nullopt);
  EXPECT_EQ(FlagChecked(-1), std::nullopt);
  EXPECT_EQ(FlagWord(true), 1);
  EXPECT_EQ(FlagWord(false), 0);

  EXPECT_EQ(QualityOfByte(0), ItemQuality::Normal);
  EXPECT_EQ(QualityOfByte(1), ItemQuality::Magic);
  EXPECT_EQ(QualityOfByte(2), ItemQuality::Unique);
  EXPECT_EQ(QualityOfByte(3), std::nullopt);
  EXPECT_EQ(QualityByte(ItemQuality::Unique), 2);
  // No quality is stored as 0, the same byte as Normal, so an unknown byte such as 3 does not come
  // back.
  EXPECT_EQ(QualityByte(std::nullopt), 0);
}

}  // namespace
