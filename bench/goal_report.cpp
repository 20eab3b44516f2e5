/*
 * Runs the selected benchmarks through a console reporter that also stores their times in the
 * caller's Timings, and formats the summary printed afterwards. RunBenchmarks has to come first,
 * since it fills the map; a caller then looks up its figures by name, turns them into text and
 * hands them to PrintGoal or PrintFigure.
 */
#include "goal_report.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <set>
#include <vector>

namespace {

class KeepingReporter : public benchmark::ConsoleReporter {
 public:
  explicit KeepingReporter(Timings& timings) : timings_(timings) {}

  // With repetitions the median stands for the benchmark, whatever the single runs gave.
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      // Other aggregates, such as the mean and the deviation, are dropped here.
      if (run.run_type != Run::RT_Iteration && !median) continue;
      // The key is built from the function name and arguments alone, so a suffix for repetitions
      // does not get into it.
      std::string name = run.run_name.function_name;
      if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
      // Single runs overwrite each other until a median arrives; after that, only a median may
      // change the entry.
      if (median || medians_.count(name) == 0) {
        // The time is in the run's own unit, and the multiplier is that unit's count per second: 2
        // ms / 1000 = 0.002 s.
        timings_[name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      }
      if (median) medians_.insert(name);
    }
  }

 private:
  Timings& timings_;
  std::set<std::string> medians_;
};

}  // namespace

bool RunBenchmarks(int argc, char** argv, Timings& timings) {
  benchmark::Initialize(&argc, argv);
  // Initialize has taken out the flags it knows, so whatever is left was not understood.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return false;
  KeepingReporter reporter(timings);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::printf("\n");
  return true;
}

void PrintGoal(const std::string& figure, const std::string& measured, const std::string& goal, bool met) {
  std::printf("%-66s %10s   goal %-18s %s\n", figure.c_str(), measured.c_str(), goal.c_str(), met ? "met" : "MISSED");
}

void PrintFigure(const std::string& figure, const std::string& measured) {
  std::printf("%-66s %10s\n", figure.c_str(), measured.c_str());
}

std::string DurationText(double seconds) {
  char text[32];
  if (seconds >= 1e-3) {
    std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
  } else {
    std::snprintf(text, sizeof text, "%.1f us", seconds * 1e6);
  }
  return text;
}

std::string TimesText(double factor) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2fx", factor);
  return text;
}
