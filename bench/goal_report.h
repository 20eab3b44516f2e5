#pragma once
// Runs the registered benchmarks with the usual console table, and keeps the time of each run so
// that a benchmark binary can print its figures beside their goals afterwards. Goals are reported,
// never enforced: a missed goal is something to look into, not a failed run.

#include <map>
#include <string>

// Real seconds per iteration, by benchmark name ("PlainRead/1000000"); the median of the
// repetitions when the benchmarks were repeated.
using Timings = std::map<std::string, double>;

// Runs what the command line selects; false when the command line was not understood.
bool RunBenchmarks(int argc, char** argv, Timings& timings);

// One line of the closing summary: what was measured, the figure, the goal and whether it was met.
void PrintGoal(const std::string& figure, const std::string& measured, const std::string& goal, bool met);
// A figure that has no goal of its own, shown for comparison.
void PrintFigure(const std::string& figure, const std::string& measured);

// "12.3 ms", "850 us": a time in the unit that suits it.
std::string DurationText(double seconds);
// "1.73x": a ratio of two figures.
std::string TimesText(double factor);
