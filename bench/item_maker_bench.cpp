// Making one item from a user's choices, as the "Make item" window does after every change, drawing
// one from a seed, as `new --draw` does, and rebuilding one from its seed, as `check --game` does for every file: a
// magic sword with two affixes, a unique, and a staff whose spell the game walks its spell table for.

#include <benchmark/benchmark.h>

#include "game/item_maker.h"
#include "game/item_rebuild.h"
#include "goal_report.h"

using namespace kelvorn;

namespace {

ItemChoices KingsSwordOfHaste() {
  ItemChoices choices;
  choices.base = 114;  // Short Sword
  choices.quality = ItemQuality::Magic;
  choices.affixes = {{AffixKind::Prefix, 34, std::nullopt, std::nullopt},
                     {AffixKind::Suffix, 90, std::nullopt, std::nullopt}};
  choices.seed = 12345;
  return choices;
}

ItemChoices Mangler() {
  ItemChoices choices;
  choices.game = ItemFormat::Hif;
  choices.base = 132;  // Large Axe
  choices.quality = ItemQuality::Unique;
  choices.unique = 36;
  return choices;
}

ItemChoices PlentifulStaff() {
  ItemChoices choices;
  choices.base = 147;  // Long Staff
  choices.quality = ItemQuality::Magic;
  choices.affixes = {{AffixKind::Prefix, 79, std::nullopt, std::nullopt}};
  choices.spell = 14;  // Chain Lightning
  return choices;
}

void Make(benchmark::State& state, ItemChoices (*choices)()) {
  const ItemChoices made = choices();
  for (auto _ : state) benchmark::DoNotOptimize(MakeItem(made));
}

// Drops of the game, all of which come back from their rebuild: magic, unique and spell staff.
DrawRequest Drop(ItemFormat game, std::int32_t base, std::int32_t level, std::int32_t seed, bool uniqueMonster) {
  DrawRequest request;
  request.game = game;
  request.base = base;
  request.level = level;
  request.seed = seed;
  request.uniqueMonster = uniqueMonster;
  return request;
}

// Drawing a drop from its seed, as `new --draw` and the window's "As the game draws it" do.
void Draw(benchmark::State& state, DrawRequest request) {
  for (auto _ : state) benchmark::DoNotOptimize(DrawItem(request));
}

void Rebuild(benchmark::State& state, DrawRequest request) {
  ItemRecord bytes = DrawItem(request).bytes;
  const RecordView record(bytes, request.game);
  for (auto _ : state) benchmark::DoNotOptimize(RebuildItem(record));
}

BENCHMARK_CAPTURE(Make, magic_sword, KingsSwordOfHaste)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Make, unique_axe, Mangler)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Make, spell_staff, PlentifulStaff)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Draw, magic_plate, Drop(ItemFormat::Itm, 70, 60, 7, false))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Draw, unique_ring, Drop(ItemFormat::Hif, 156, 30, 6, true))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Draw, spell_staff, Drop(ItemFormat::Itm, 150, 50, 5, false))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Rebuild, magic_plate, Drop(ItemFormat::Itm, 70, 60, 7, false))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Rebuild, unique_ring, Drop(ItemFormat::Hif, 156, 30, 6, true))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Rebuild, spell_staff, Drop(ItemFormat::Itm, 150, 50, 5, false))->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  Timings timings;
  if (!RunBenchmarks(argc, argv, timings)) return 1;
  // One thread: a real time under the goal is a CPU time under it.
  const struct {
    const char* name;
    const char* figure;
  } goals[] = {
      {"Make/magic_sword", "one item made from choices: a magic sword, two affixes"},
      {"Make/unique_axe", "one item made from choices: a unique"},
      {"Make/spell_staff", "one item made from choices: a staff with a spell and a prefix"},
      {"Draw/magic_plate", "one item drawn from its seed: magic armour"},
      {"Draw/unique_ring", "one item drawn from its seed: a unique ring"},
      {"Draw/spell_staff", "one item drawn from its seed: a staff with a spell"},
      {"Rebuild/magic_plate", "one item rebuilt from its seed: magic armour"},
      {"Rebuild/unique_ring", "one item rebuilt from its seed: a unique ring"},
      {"Rebuild/spell_staff", "one item rebuilt from its seed: a staff with a spell"},
  };
  for (const auto& goal : goals) {
    const auto found = timings.find(goal.name);
    if (found != timings.end()) PrintGoal(goal.figure, DurationText(found->second), "< 20 us", found->second < 20e-6);
  }
  return 0;
}
