/*
 * Converts items in both directions with the convert command and compares the written file with
 * what ConvertRecord makes of the same record in memory. The extensions of the two names decide
 * the formats. Failing runs are checked for status and message, and for leaving no file behind.
 */
#include "item_tool_fixture.h"
#include "items/record_conversion.h"
#include "support/random_items.h"

using namespace kelvorn;

namespace {

class Convert : public ItemTool {};

// The file holds what the conversion window makes of the item.
TEST_F(Convert, WritesWhatTheConversionWindowMakes) {
  RandomItems items(SeedOfThisRun());
  for (const auto& [from, to] :
       {std::pair{ItemFormat::Itm, ItemFormat::Hif}, std::pair{ItemFormat::Hif, ItemFormat::Itm}}) {
    ItemRecord source = items.Next(from);
    const std::string in = from == ItemFormat::Itm ? "ring.itm" : "ring.hif";
    // The mixed-case extension must still select the format.
    const std::string out = to == ItemFormat::Itm ? "ring.Itm" : "ring.Hif";
    WriteRecord(in, source);
    Expect({{{"convert", in, out}, 0, "", ""}});

    // This starts as all zeros, so any byte ConvertRecord leaves alone must be zero in the written
    // file too.
    ItemRecord expected{};
    RecordView target(expected, to);
    ConvertRecord(RecordView(source, from), target);
    EXPECT_EQ(FileBytes(out), std::string(expected.begin(), expected.end()));
  }
}

TEST_F(Convert, Failures) {
  WriteItem("a.hif", ItemFormat::Hif);
  Expect({
      {{"convert", "a.hif", "b.HIF"}, 2, "", "kelvorn-item: Cannot convert a HIF item into a HIF item\n"},
      {{"convert", "a.hif", "b.txt"}, 1, "", "kelvorn-item: b.txt: Not ITM or HIF file !\n"},
      {{"convert", "c.hif", "c.itm"}, 1, "", "kelvorn-item: c.hif: File not found\n"},
      {{"convert", "a.hif", "none/c.itm"}, 1, "", "kelvorn-item: none/c.itm: Invalid filename\n"},
      {{"convert", "a.hif"}, 2, "", "kelvorn-item: OUT is required\nRun with --help for more information.\n"},
  });
  // Only the source remains: a failed run may leave neither an output nor a temporary file.
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"a.hif"});
}

}  // namespace
