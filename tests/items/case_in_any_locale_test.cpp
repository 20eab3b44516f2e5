// File names, quality names and codes keep their meaning whatever locale the program runs in.

#include <gtest/gtest.h>

#include "items/encodings.h"
#include "items/item_files.h"
#include "support/turkish_locale.h"

using namespace kelvorn;

namespace {

TEST(CaseInAnyLocale, ItemFileNamesAndTextsUnderATurkishLocale) {
  const TurkishLocale turkish;
  ASSERT_TRUE(turkish.Active()) << "the Turkish locale could not be made (localedef, package locales)";

  EXPECT_EQ(FormatOfFileName("sword.hif"), ItemFormat::Hif);
  EXPECT_EQ(FormatOfFileName("Sword.Hif"), ItemFormat::Hif);
  EXPECT_EQ(FormatOfFileName("x.itm"), ItemFormat::Itm);
  EXPECT_EQ(FormatOfFileName("x.txt"), ItemFormat::None);
  EXPECT_EQ(QualityOfName("unique"), ItemQuality::Unique);
  EXPECT_EQ(ParseHexCode("1f - x"), 15);  // lower case is no digit, in any locale
  EXPECT_EQ(ParseNumber("$ff"), 255);
}

}  // namespace
