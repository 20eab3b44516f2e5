// What kelvorn-item prints of bytes: different bytes always print differently, and a printed text
// typed back to set gives its bytes again, so that a script that feeds show's texts to set changes
// nothing.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

#include "items/code_pages.h"
#include "programs/kelvorn-item/terminal_text.h"
#include "support/random_items.h"

using namespace kelvorn;
using namespace kelvorn::cli;

namespace {

// Short strings of the bytes that escapes are made of and of those that are escaped.
std::string RandomBytes(std::mt19937& random) {
  static constexpr char alphabet[] = {'\\',   'x',    '0',    '7',    'a',    'F',    'g',    ' ',    '\0',
                                      '\x07', '\x1B', '\x7F', '\x81', '\x9D', '\xC3', '\xA9', '\xE9', '\xFF'};
  std::uniform_int_distribution<std::size_t> length(0, 6);
  std::uniform_int_distribution<std::size_t> pick(0, sizeof alphabet - 1);
  std::string bytes(length(random), '\0');
  for (char& byte : bytes) byte = alphabet[pick(random)];
  return bytes;
}

TEST(PrintedText, DifferentBytesPrintDifferentlyAndTypeBackAsTheyWere) {
  const std::uint32_t seed = SeedOfThisRun();
  SCOPED_TRACE("KELVORN_SEED=" + std::to_string(seed));
  std::mt19937 random(seed);
  for (const CodePage codePage : {CodePage::Western1252, CodePage::EastEuropean1250}) {
    std::map<std::string, std::string> recordTexts;
    std::map<std::string, std::string> names;
    for (int i = 0; i < 20000; ++i) {
      const std::string bytes = RandomBytes(random);
      const std::string printed = PrintableRecordText(bytes, codePage);
      const auto record = recordTexts.emplace(printed, bytes).first;
      ASSERT_EQ(record->second, bytes) << "both print as " << printed;
      ASSERT_EQ(EncodeFromUtf8(UnescapedFieldText(printed, codePage), codePage), bytes) << printed;
      const auto name = names.emplace(PrintableUtf8Text(bytes), bytes).first;
      ASSERT_EQ(name->second, bytes) << "both print as " << name->first;
    }
  }
}

// A backslash that starts no escape stays as typed.
TEST(PrintedText, OtherBackslashesStayAsTyped) {
  for (const auto& [typed, text] : std::vector<std::pair<std::string, std::string>>{{"C:\\games", "C:\\games"},
                                                                                    {"\\", "\\"},
                                                                                    {"\\x4", "\\x4"},
                                                                                    {"\\xg0", "\\xg0"},
                                                                                    {"a\\\\b", "a\\b"},
                                                                                    {"\\x41\\x4a", "AJ"},
                                                                                    {"\\\\x41", "\\x41"}}) {
    EXPECT_EQ(UnescapedFieldText(typed, CodePage::Western1252), text) << typed;
  }
}

}  // namespace
