#include <gtest/gtest.h>

#include "support/temp_folder.h"
#include "catalogue/catalogue.h"
#include "files/user_error.h"

using namespace kelvorn;

namespace {

using Lines = std::vector<std::string>;

TEST(CatalogueText, SplitsAtEveryKindOfLineBreak) {
  const std::pair<std::string, Lines> cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\n", {"a"}},
      {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
      {"a\n\nb", {"a", "", "b"}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"a\rb\rc\nd\ne\r\rf", {"a", "b", "c", "d", "e", "", "f"}},
      {"\n", {""}},
      {std::string("a\nb\0c\nd", 7), {"a", "b"}},
      {"\x80\x9D\xFF\n", {"\x80\x9D\xFF"}},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(SplitCatalogueText(text), lines) << text;
}

class CatalogueFile : public ::testing::Test {
 protected:
  void TearDown() override {
    Catalogue.clear();
    SectionMarks = {};
  }
  TempFolder folder;
};

TEST_F(CatalogueFile, LoadsDataTxtFromTheCurrentFolder) {
  folder.WriteText("Data.txt", "-- heading\r\n00 - None\r\n");
  const InFolder inside(folder.Path());
  LoadCatalogue();
  EXPECT_EQ(Catalogue, (Lines{"-- heading", "00 - None"}));
}

TEST_F(CatalogueFile, AMissingCatalogueIsReportedAndLeavesItEmpty) {
  Catalogue = {"left over"};
  const InFolder inside(folder.Path());
  try {
    LoadCatalogue();
    ADD_FAILURE() << "no error";
  } catch (const UserError& error) {
    EXPECT_STREQ(error.what(), "Cannot open file Data.txt");
  }
  EXPECT_TRUE(Catalogue.empty());
  EXPECT_THROW(ReadCatalogueFile(folder.Path()), UserError);  // a folder is not a catalogue
}

TEST_F(CatalogueFile, MarkerScanKeepsTheLastLineOfEachMarker) {
  Catalogue = {"% one", "# two", "x", "% three", "$", "*", "&", "#", "-- & not at the start"};
  ScanSectionMarks();
  EXPECT_EQ(SectionMarks.percent, 3);
  EXPECT_EQ(SectionMarks.hash, 7);
  EXPECT_EQ(SectionMarks.dollar, 4);
  EXPECT_EQ(SectionMarks.star, 5);
  EXPECT_EQ(SectionMarks.ampersand, 6);

  // A marker that no line carries keeps its previous line.
  Catalogue = {"-- nothing", "% four", "", "x"};
  ScanSectionMarks();
  EXPECT_EQ(SectionMarks.percent, 1);
  EXPECT_EQ(SectionMarks.hash, 7);
  EXPECT_EQ(SectionMarks.ampersand, 6);
}

}  // namespace
