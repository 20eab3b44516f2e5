// A hero's save, as `hero` and `put` use it: opening a save and listing its hero with every item,
// and putting an item back (decode, change, encode, the archive written out, without the disk's sync).
// The save holds a single-player Diablo hero with a game file and a level, its sectors imploded.

#include <benchmark/benchmark.h>

#include <fstream>

#include "cards/item_card.h"
#include "goal_report.h"
#include "heroes/hero.h"
#include "heroes/hero_put.h"
#include "support/temp_folder.h"
#include "support/test_hero.h"

using namespace kelvorn;

namespace {

const TempFolder folder;
const std::string save = folder.WriteText("single_0.sv", test_hero::Save(test_hero::Equipped(ItemFormat::Itm)));

void OpenAndList(benchmark::State& state) {
  for (auto _ : state) {
    const Hero hero = ReadHero(OpenHeroSave(save, ""));
    for (const HeroItem& item : hero.items) {
      ItemRecord bytes = item.record;
      benchmark::DoNotOptimize(BuildItemCard(RecordView(bytes, hero.game)).name.text);
    }
  }
}

void PutBack(benchmark::State& state) {
  const Hero hero = ReadHero(OpenHeroSave(save, ""));
  const HeroItem& item = hero.items[2];  // the first item of the inventory
  const PutPlace place{PutPlace::Kind::Slot, item.slot};
  const std::string written = folder.File("written.sv");
  for (auto _ : state) {
    const PutResult result = PutItem(OpenHeroSave(save, ""), place, item.record, hero.game);
    std::ofstream(written, std::ios::binary | std::ios::trunc) << result.archive;
  }
}

BENCHMARK(OpenAndList)->Unit(benchmark::kMillisecond);
BENCHMARK(PutBack)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  Timings timings;
  if (!RunBenchmarks(argc, argv, timings)) return 1;
  const auto report = [&](const char* name, const char* figure, double goal, const char* goalText) {
    const auto found = timings.find(name);
    if (found != timings.end()) PrintGoal(figure, DurationText(found->second), goalText, found->second < goal);
  };
  report("OpenAndList", "a save opened, its hero and every item listed", 10e-3, "< 10 ms");
  report("PutBack", "an item put back: decoded, changed, encoded, the archive written", 20e-3, "< 20 ms");
  return 0;
}
