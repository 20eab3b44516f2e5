// Loading an item and saving it unchanged gives back its very bytes, for the random items of
// support/random_items.h, which keep to what the main window can show and store again.
// Run with KELVORN_SEED=<n> to repeat the seed that a failure names.

#include <sstream>

#include "window_fixture.h"

#include "items/encodings.h"
#include "support/random_items.h"
#include "support/trip_mutations.h"
#include "items/unchanged_trip.h"

using namespace kelvorn;

namespace {

constexpr int itemsPerFormat = 150;

// The fields whose bytes differ, each with both values, for the failure message.
std::string Differences(const ItemRecord& loaded, const ItemRecord& saved, ItemFormat format) {
  std::ostringstream out;
  for (const RecordField& field : RecordFields()) {
    const auto offset = OffsetOf(field.id, format);
    if (!offset ||
        std::equal(loaded.begin() + *offset, loaded.begin() + *offset + field.size, saved.begin() + *offset)) {
      continue;
    }
    ItemRecord loadedCopy = loaded;
    ItemRecord savedCopy = saved;
    const RecordView before(loadedCopy, format);
    const RecordView after(savedCopy, format);
    out << "\n  " << field.name << ": ";
    if (field.size == NameSize) {
      out << '"' << ReadName(before.NameField(field.id)) << "\" became \"" << ReadName(after.NameField(field.id))
          << '"';
    } else {
      out << before.Value(field.id) << " became " << after.Value(field.id);
    }
  }
  return out.str();
}

// The fields whose bytes differ, in layout order.
std::vector<FieldId> ChangedFields(const ItemRecord& loaded, const ItemRecord& saved, ItemFormat format) {
  std::vector<FieldId> changed;
  for (const RecordField& field : RecordFields()) {
    const auto offset = OffsetOf(field.id, format);
    if (offset &&
        !std::equal(loaded.begin() + *offset, loaded.begin() + *offset + field.size, saved.begin() + *offset)) {
      changed.push_back(field.id);
    }
  }
  return changed;
}

class RoundTrip : public WindowTest {
 protected:
  // Loads the item, saves it unchanged, and gives back what the save wrote.
  ItemRecord SavedUnchanged(const ItemRecord& loaded, ItemFormat format) {
    const std::string extension = format == ItemFormat::Hif ? ".hif" : ".itm";
    Load(folder.Write("loaded" + extension, {loaded.begin(), loaded.end()}));
    const std::string saved = folder.File("saved" + extension);
    Save(saved);
    EXPECT_TRUE(messages.Shown().empty()) << MessageTexts().front();
    const auto bytes = TempFolder::Read(saved);
    ItemRecord written{};
    EXPECT_EQ(bytes.size(), RecordSize);
    std::copy(bytes.begin(), bytes.begin() + std::min(bytes.size(), RecordSize), written.begin());
    return written;
  }
};

TEST_F(RoundTrip, AnItemSavedUnchangedComesBackByteForByte) {
  const std::uint32_t seed = SeedOfThisRun();
  SCOPED_TRACE("KELVORN_SEED=" + std::to_string(seed));
  RandomItems items(seed);
  for (const ItemFormat format : {ItemFormat::Hif, ItemFormat::Itm}) {
    for (int item = 0; item < itemsPerFormat; ++item) {
      const ItemRecord loaded = items.Next(format);
      const ItemRecord written = SavedUnchanged(loaded, format);
      const char* extension = format == ItemFormat::Hif ? ".hif" : ".itm";
      ASSERT_FALSE(HasFailure()) << "item " << item << extension;
      ASSERT_TRUE(written == loaded) << "item " << item << extension << Differences(loaded, written, format);
    }
  }
}

// The core's check names exactly the fields that the window changes, for one change of each kind it
// names, whatever item the window showed before.
TEST_F(RoundTrip, TheFieldsTheCheckNamesAreTheFieldsTheWindowChanges) {
  const std::uint32_t seed = SeedOfThisRun();
  SCOPED_TRACE("KELVORN_SEED=" + std::to_string(seed));
  RandomItems items(seed);
  for (const TripMutation& mutation : TripMutations()) {
    for (const ItemFormat format : {ItemFormat::Hif, ItemFormat::Itm}) {
      ItemRecord loaded = items.Next(format);
      RecordView record(loaded, format);
      mutation.apply(record);
      std::vector<FieldId> named;
      for (const TripChange& change : UnchangedTripChanges(record)) named.push_back(change.field);
      const ItemRecord written = SavedUnchanged(loaded, format);
      ASSERT_FALSE(HasFailure());
      EXPECT_EQ(ChangedFields(loaded, written, format), named) << FieldOf(mutation.field).name;
      EXPECT_EQ(named, std::vector<FieldId>{mutation.field});
    }
  }
}

}  // namespace
