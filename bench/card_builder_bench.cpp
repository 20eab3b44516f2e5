// Building the item card from a record, as the card window does after every edit: a Hellfire
// unique with a full unique item box, and a Diablo staff whose lines run past the box's four and
// whose record calls for several notes.

#include <benchmark/benchmark.h>

#include "items/encodings.h"
#include "goal_report.h"
#include "cards/item_card.h"

using namespace kelvorn;

namespace {

struct BenchItem {
  ItemRecord bytes{};
  ItemFormat format;
  RecordView View() { return RecordView(bytes, format); }
};

BenchItem UniqueBow() {
  BenchItem item{{}, ItemFormat::Hif};
  RecordView record = item.View();
  const std::pair<FieldId, std::int32_t> fields[] = {
      {FieldId::ItemType, 3},     {FieldId::Identified, 1},      {FieldId::Quality, 2},
      {FieldId::ItemClass, 1},    {FieldId::MinDamage, 1},       {FieldId::MaxDamage, 2},
      {FieldId::Durability, 255}, {FieldId::MaxDurability, 255}, {FieldId::Prefix, 0xFF},
      {FieldId::Suffix, 0xFF},    {FieldId::CombatSpec, 0x02},   {FieldId::UniqueNumber, 98},
      {FieldId::StrRequired, 25}, {FieldId::DexRequired, 60},
  };
  for (const auto& [field, value] : fields) record.SetValue(field, value);
  record.SetNameField(FieldId::Name, StoreName("Hunter's Bow"));
  record.SetNameField(FieldId::IdentifiedName, StoreName("Gnat Sting"));
  return item;
}

BenchItem CrowdedStaff() {
  BenchItem item{{}, ItemFormat::Itm};
  RecordView record = item.View();
  const std::pair<FieldId, std::int32_t> fields[] = {
      {FieldId::ItemType, 10},     {FieldId::Identified, 1},   {FieldId::Quality, 1},     {FieldId::ItemClass, 1},
      {FieldId::MinDamage, 4},     {FieldId::MaxDamage, 8},    {FieldId::Durability, 30}, {FieldId::MaxDurability, 35},
      {FieldId::MagicStuff, 0x17}, {FieldId::Charges, 20},     {FieldId::MaxCharges, 40}, {FieldId::Prefix, 0x08},
      {FieldId::ResFire, 0},       {FieldId::Suffix, 0x42},    {FieldId::Spell, 0x03},    {FieldId::Unknown254, 1},
      {FieldId::StrRequired, 30},  {FieldId::MagRequired, 45},
  };
  for (const auto& [field, value] : fields) record.SetValue(field, value);
  record.SetNameField(FieldId::Name, StoreName("Long Staff"));
  record.SetNameField(FieldId::IdentifiedName, StoreName("Obsidian Long Staff of Lightning and Wonders Untold"));
  return item;
}

void BuildCard(benchmark::State& state, BenchItem (*make)()) {
  BenchItem item = make();
  const RecordView record = item.View();
  for (auto _ : state) benchmark::DoNotOptimize(BuildItemCard(record));
}

BENCHMARK_CAPTURE(BuildCard, hif_unique, UniqueBow)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BuildCard, itm_crowded, CrowdedStaff)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  Timings timings;
  if (!RunBenchmarks(argc, argv, timings)) return 1;
  // The builder runs on one thread, so its real time per card is at least its CPU time: a real
  // time under the goal is a CPU time under it.
  for (const char* name : {"BuildCard/hif_unique", "BuildCard/itm_crowded"}) {
    const auto found = timings.find(name);
    if (found == timings.end()) continue;
    PrintGoal(std::string("item card built from a record, ") + name, DurationText(found->second), "< 1 ms CPU",
              found->second < 1e-3);
  }
  return 0;
}
