// The core's part of loading an item with the shipped catalogue: reading the item file, the marker
// scan, the thirteen lists and the thirteen lookups, for a HIF and an ITM item.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "catalogue/catalogue_lists.h"
#include "goal_report.h"
#include "items/item_files.h"

using namespace kelvorn;

namespace {

const std::string shippedCatalogue = KELVORN_SHIPPED_CATALOGUE;

// The shipped catalogue, and an item of each layout whose codes it carries, in files of their own.
class LoadFixture {
 public:
  LoadFixture() {
    // mkdtemp overwrites the six X's in place, so the pattern has to be a writable string; its
    // result names a folder that belongs to this run alone.
    std::string pattern = (std::filesystem::temp_directory_path() / "kelvorn-bench-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    try {
      Catalogue = ReadCatalogueFile(shippedCatalogue);
    } catch (const UserError& error) {
      problem_ = error.what();
      // The constructor still completes, with no item files written; Measure checks Problem()
      // first and skips the benchmark with this message.
      return;
    }
    // Scanned once here, after the catalogue is read and before the lists are asked for, the same
    // order as in WholeLoad.
    ScanSectionMarks();
    for (const ItemFormat format : {ItemFormat::Hif, ItemFormat::Itm}) {
      RecordView record(records_[format == ItemFormat::Hif ? 0 : 1], format);
      for (const ListDefinition& list : CatalogueLists()) {
        // Both layouts take their codes from the Itm lists, so the two records carry the same
        // entries; an empty list leaves its field at its initial value.
        const auto entries = ListEntries(list.list, ItemFormat::Itm);
        if (!entries.empty()) record.SetValue(list.field, CodeOfEntryText(entries.back()));
      }
      WriteRecordFile(ItemPath(format), record.Bytes());
    }
  }
  ~LoadFixture() {
    // The error_code overload reports a failed removal here instead of throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  // Why the load cannot be measured, or empty.
  const std::string& Problem() const { return problem_; }
  std::string ItemPath(ItemFormat format) const {
    return (folder_ / (format == ItemFormat::Hif ? "item.hif" : "item.itm")).string();
  }
  // The record each item file holds.
  const ItemRecord& Record(ItemFormat format) const { return records_[format == ItemFormat::Hif ? 0 : 1]; }

 private:
  std::filesystem::path folder_;
  std::string problem_;
  std::array<ItemRecord, 2> records_{};
};

// Built on the first call and shared by the benchmarks after it; its destructor removes the folder
// when the program exits.
LoadFixture& Fixture() {
  static LoadFixture fixture;
  return fixture;
}

void ReadItem(ItemFormat, const std::string& path) { benchmark::DoNotOptimize(ReadRecordFile(path)); }

void FillLists(ItemFormat format) {
  for (const ListDefinition& list : CatalogueLists()) benchmark::DoNotOptimize(ListEntries(list.list, format));
}

void LookUpCodes(ItemFormat format) {
  // Record() gives a const reference, so the view works on a copy; copy and view are made on each
  // call and count in the measured time.
  ItemRecord bytes = Fixture().Record(format);
  const RecordView record(bytes, format);
  for (const ListDefinition& list : CatalogueLists()) {
    benchmark::DoNotOptimize(LookupEntry(list.list, record.Value(list.field)));
  }
}

template <typename Step>
void Measure(benchmark::State& state, ItemFormat format, Step step) {
  // This first use of the fixture comes before the timing loop, which keeps the building of it out
  // of the figures.
  if (!Fixture().Problem().empty()) {
    state.SkipWithError(Fixture().Problem().c_str());
    return;
  }
  const std::string path = Fixture().ItemPath(format);
  for (auto _ : state) step(format, path);
}

void ReadingTheItem(benchmark::State& state, ItemFormat format) { Measure(state, format, ReadItem); }
void MarkerScan(benchmark::State& state, ItemFormat format) {
  // The scan uses neither layout nor path, so its hif and itm cases time the same work.
  Measure(state, format, [](ItemFormat, const std::string&) { ScanSectionMarks(); });
}
void ThirteenLists(benchmark::State& state, ItemFormat format) {
  Measure(state, format, [](ItemFormat layout, const std::string&) { FillLists(layout); });
}
void ThirteenLookups(benchmark::State& state, ItemFormat format) {
  Measure(state, format, [](ItemFormat layout, const std::string&) { LookUpCodes(layout); });
}
void WholeLoad(benchmark::State& state, ItemFormat format) {
  Measure(state, format, [](ItemFormat layout, const std::string& path) {
    ReadItem(layout, path);
    ScanSectionMarks();
    FillLists(layout);
    LookUpCodes(layout);
  });
}

// The capture names become part of the benchmark's name, such as "WholeLoad/hif", which main looks
// up. The last line has no semicolon because each use supplies it.
#define BOTH_LAYOUTS(step)                                                      \
  BENCHMARK_CAPTURE(step, hif, ItemFormat::Hif)->Unit(benchmark::kMicrosecond); \
  BENCHMARK_CAPTURE(step, itm, ItemFormat::Itm)->Unit(benchmark::kMicrosecond)

BOTH_LAYOUTS(ReadingTheItem);
BOTH_LAYOUTS(MarkerScan);
BOTH_LAYOUTS(ThirteenLists);
BOTH_LAYOUTS(ThirteenLookups);
BOTH_LAYOUTS(WholeLoad);

}  // namespace

int main(int argc, char** argv) {
  Timings timings;
  if (!RunBenchmarks(argc, argv, timings)) return 1;
  for (const char* layout : {"hif", "itm"}) {
    const auto found = timings.find(std::string("WholeLoad/") + layout);
    // A filter on the command line can leave WholeLoad out, and then there is no goal to print.
    if (found == timings.end()) continue;
    // The core's share of the main window's load command, which is to take under 1 ms in all.
    PrintGoal(std::string("core's share of loading an item, ") + layout + ", shipped catalogue",
              DurationText(found->second), "< 1 ms (all of it)", found->second < 1e-3);
  }
  // A missed goal is only printed: with 0.0012 s against 1e-3 the status is still 0.
  return 0;
}
