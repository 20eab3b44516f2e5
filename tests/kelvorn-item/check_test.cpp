/*
 * Runs the check command over item files written to a folder and compares its status, output and
 * error text. Items that keep their bytes give status 0 and no output, a broken round trip gives 1
 * with a line naming file, field and reason, and a file that cannot be read gives 2. Sound items
 * come from RandomItems, and the broken ones are mostly such items changed by a TripMutation.
 */
#include "item_tool_fixture.h"
#include "support/random_items.h"
#include "support/trip_mutations.h"
#include "items/user_errors.h"

using namespace kelvorn;

namespace {

class Check : public ItemTool {};

// What the main window saves byte for byte passes.
TEST_F(Check, EveryItemTheWindowSavesUnchangedPasses) {
  const std::uint32_t seed = SeedOfThisRun();
  SCOPED_TRACE("KELVORN_SEED=" + std::to_string(seed));
  RandomItems items(seed);
  std::vector<std::string> arguments{"check"};
  // Even numbers become HIF and odd ones ITM, so this single run checks 150 files of each format.
  for (int item = 0; item < 300; ++item) {
    const ItemFormat format = item % 2 == 0 ? ItemFormat::Hif : ItemFormat::Itm;
    arguments.push_back(
        WriteRecord("item" + std::to_string(item) + (format == ItemFormat::Hif ? ".hif" : ".itm"), items.Next(format)));
  }
  const ProgramRun run = Run(arguments);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
}

// Each change that the window would not save back is named, with its reason.
TEST_F(Check, EachChangeThatBreaksTheRoundTripIsNamed) {
  RandomItems items(SeedOfThisRun());
  for (const TripMutation& mutation : TripMutations()) {
    for (const ItemFormat format : {ItemFormat::Hif, ItemFormat::Itm}) {
      ItemRecord bytes = items.Next(format);
      // The view writes through to bytes, so the mutation has to be applied before the record goes
      // to the file.
      RecordView record(bytes, format);
      mutation.apply(record);
      const std::string name = format == ItemFormat::Hif ? "a.hif" : "a.itm";
      WriteRecord(name, bytes);
      Expect({{{"check", name},
               1,
               name + ": " + std::string(FieldOf(mutation.field).name) + ": " +
                   std::string(TripChangeText(mutation.reason)) + "\n",
               ""}});
    }
  }
}

TEST_F(Check, FilesThatFailAreReportedAndTheOthersChecked) {
  WriteItem("a.hif", ItemFormat::Hif, [](RecordView& record) { record.SetWord(FieldId::Identified, 2); });
  WriteItem("b.hif", ItemFormat::Hif);
  // In the mixed run the missing file neither stops the other two from being checked nor hides the
  // line for a.hif, but it raises the status from 1 to 2.
  Expect({
      {{"check", "b.hif"}, 0, "", ""},
      {{"check", "missing.itm", "a.hif", "b.hif"},
       2,
       "a.hif: Identified: " + std::string(TripChangeText(TripChangeReason::FlagNotShown)) + "\n",
       "kelvorn-item: missing.itm: File not found\n"},
      {{"check"}, 2, "", "kelvorn-item: FILE is required\nRun with --help for more information.\n"},
  });
}

}  // namespace
