// The item document's history: an edit as a keystroke makes it, and an undo and redo of one step,
// in a document that already holds a long session's steps.

#include <benchmark/benchmark.h>

#include "goal_report.h"
#include "items/item_document.h"

using namespace kelvorn;

namespace {

constexpr int sessionSteps = 5000;

ItemDocument LongSession() {
  ItemDocument document;
  document.LoadRecord(ItemFormat::Hif, ItemRecord{}, MadeOrigin("bench"));
  for (int step = 1; step <= sessionSteps; ++step) {
    document.Edit([step](RecordView& record) { record.SetValue(FieldId::Price, step); });
  }
  return document;
}

void TypedEdit(benchmark::State& state) {
  ItemDocument document = LongSession();
  std::int32_t price = 0;
  for (auto _ : state) {
    document.Edit([&](RecordView& record) { record.SetValue(FieldId::Price, ++price); },
                  static_cast<int>(FieldId::Price));
  }
}

void UndoAndRedo(benchmark::State& state) {
  ItemDocument document = LongSession();
  for (auto _ : state) {
    document.Undo();
    document.Redo();
  }
}

BENCHMARK(TypedEdit)->Unit(benchmark::kMicrosecond);
BENCHMARK(UndoAndRedo)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  Timings timings;
  if (!RunBenchmarks(argc, argv, timings)) return 1;
  if (const auto found = timings.find("UndoAndRedo"); found != timings.end()) {
    PrintGoal("undo and redo of one step, 5000 steps kept", DurationText(found->second), "< 1 ms",
              found->second < 1e-3);
  }
  if (const auto found = timings.find("TypedEdit"); found != timings.end()) {
    PrintFigure("one typed edit into the document", DurationText(found->second));
  }
  return 0;
}
