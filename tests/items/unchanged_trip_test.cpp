/*
 * Feeds item records to UnchangedTripChanges and checks the list it returns. Randomly drawn items
 * and wide codes must give an empty list, and a mutated item exactly one entry with the expected
 * field and reason. Named turns a list into text, so a failed comparison shows which fields were
 * reported.
 */
#include <gtest/gtest.h>

#include "support/random_items.h"
#include "support/trip_mutations.h"
#include "items/unchanged_trip.h"

using namespace kelvorn;

namespace {

// Writes a change as its field's name, a colon, the reason's number and a space, as in "Price:1 ",
// so an empty list gives the empty string the tests compare with.
std::string Named(const std::vector<TripChange>& changes) {
  std::string names;
  for (const TripChange& change : changes) {
    names += std::string(FieldOf(change.field).name) + ":" + std::to_string(static_cast<int>(change.reason)) + " ";
  }
  return names;
}

TEST(UnchangedTrip, ItemsTheWindowSavesUnchangedHaveNoChanges) {
  const std::uint32_t seed = SeedOfThisRun();
  SCOPED_TRACE("KELVORN_SEED=" + std::to_string(seed));
  RandomItems items(seed);
  for (const ItemFormat format : {ItemFormat::Hif, ItemFormat::Itm}) {
    for (int item = 0; item < 500; ++item) {
      ItemRecord bytes = items.Next(format);
      ASSERT_EQ(Named(UnchangedTripChanges(RecordView(bytes, format))), "") << "item " << item;
    }
  }
}

TEST(UnchangedTrip, EachChangeIsNamedWithItsReason) {
  RandomItems items(SeedOfThisRun());
  for (const TripMutation& mutation : TripMutations()) {
    for (const ItemFormat format : {ItemFormat::Hif, ItemFormat::Itm}) {
      // A fresh item for each mutation and format keeps one mutation's change out of the next
      // one's count.
      ItemRecord bytes = items.Next(format);
      RecordView record(bytes, format);
      mutation.apply(record);
      const auto changes = UnchangedTripChanges(record);
      // Must stop the test on a wrong count: the next lines read changes[0], which an empty list
      // does not have.
      ASSERT_EQ(changes.size(), 1u) << FieldOf(mutation.field).name << ": " << Named(changes);
      EXPECT_EQ(changes[0].field, mutation.field);
      EXPECT_EQ(changes[0].reason, mutation.reason) << FieldOf(mutation.field).name;
    }
  }
}

// Codes beyond 0..255 show in the "$" form and are stored back whole, so they change nothing.
TEST(UnchangedTrip, WideCodesAndRawWordsComeBack) {
  ItemRecord bytes{};
  RecordView record(bytes, ItemFormat::Itm);
  record.SetByte(FieldId::Quality, static_cast<std::uint8_t>(ItemQuality::Unique));
  record.SetWord(FieldId::UniqueNumber, 0x1234);
  record.SetWord(FieldId::ItemType, -1);
  record.SetWord(FieldId::TransferCode, 0x7FFFFFFF);
  record.SetWord(FieldId::ItmOnly28, -5);
  record.SetWord(FieldId::Mana, -1024 * 64);
  record.SetWord(FieldId::SpellLevel, 255);
  EXPECT_EQ(Named(UnchangedTripChanges(record)), "");
}

}  // namespace
