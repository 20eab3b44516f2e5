// The catalogue at scale: generated catalogues of growing size, each read as the editor reads it
// next to a plain read of the same file into memory, and the marker scan, lists and lookups a load
// runs over them.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "catalogue/catalogue_lists.h"
#include "generated_catalogue.h"
#include "goal_report.h"

using namespace kelvorn;

namespace {

// The largest is about 45 MB, within the 64 MiB the editor reads of a catalogue.
constexpr int lineCounts[] = {1'000, 100'000, 500'000};

// One file per size, written once per run in a folder of its own.
class GeneratedFiles {
 public:
  GeneratedFiles() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kelvorn-bench-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
  }
  ~GeneratedFiles() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  const std::string& PathFor(int lineCount) {
    auto& path = paths_[lineCount];
    if (path.empty()) {
      path = (folder_ / ("Data-" + std::to_string(lineCount) + ".txt")).string();
      std::ofstream(path, std::ios::binary) << GeneratedCatalogueText(lineCount);
    }
    return path;
  }

 private:
  std::filesystem::path folder_;
  std::map<int, std::string> paths_;
};

GeneratedFiles& Files() {
  static GeneratedFiles files;
  return files;
}

std::string PlainRead(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat status {};
  ::fstat(fd, &status);
  std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t count = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (count <= 0) break;
    done += static_cast<std::size_t>(count);
  }
  ::close(fd);
  return bytes;
}

// What each iteration produced is freed outside the timing: the editor keeps its catalogue.
template <typename Result>
void FreeUntimed(benchmark::State& state, Result& result) {
  state.PauseTiming();
  result = Result();
  state.ResumeTiming();
}

void PlainReadOfTheFile(benchmark::State& state) {
  const std::string& path = Files().PathFor(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::string bytes = PlainRead(path);
    benchmark::DoNotOptimize(bytes.data());
    FreeUntimed(state, bytes);
  }
  state.SetComplexityN(state.range(0));
}

void ReadCatalogue(benchmark::State& state) {
  const std::string& path = Files().PathFor(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::vector<std::string> lines = ReadCatalogueFile(path);
    benchmark::DoNotOptimize(lines.data());
    FreeUntimed(state, lines);
  }
  state.SetComplexityN(state.range(0));
}

void ScanListsAndLookups(benchmark::State& state) {
  Catalogue = ReadCatalogueFile(Files().PathFor(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    SectionMarks = {};
    ScanSectionMarks();
    for (const ListDefinition& list : CatalogueLists()) {
      std::vector<std::string> entries = ListEntries(list.list, ItemFormat::Hif);
      benchmark::DoNotOptimize(entries.data());
      std::string shown = LookupEntry(list.list, 0x7F);
      benchmark::DoNotOptimize(shown.data());
      FreeUntimed(state, entries);
    }
  }
  Catalogue = {};
  state.SetComplexityN(state.range(0));
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
  for (const int lines : lineCounts) benchmark->Arg(lines);
  benchmark->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

BENCHMARK(PlainReadOfTheFile)->Apply(Sizes);
BENCHMARK(ReadCatalogue)->Apply(Sizes);
BENCHMARK(ScanListsAndLookups)->Apply(Sizes);

double Seconds(const Timings& timings, const std::string& name, int lines) {
  const auto found = timings.find(name + "/" + std::to_string(lines));
  return found == timings.end() ? NAN : found->second;
}

double CatalogueToPlainRead(const Timings& timings, int lines) {
  return Seconds(timings, "ReadCatalogue", lines) / Seconds(timings, "PlainReadOfTheFile", lines);
}

void PrintReadingFigures(const Timings& timings) {
  for (const int lines : lineCounts) {
    const double ratio = CatalogueToPlainRead(timings, lines);
    if (std::isnan(ratio)) continue;
    const std::string figure = "reading " + std::to_string(lines) + " lines (" +
                               DurationText(Seconds(timings, "ReadCatalogue", lines)) + ") / plain read (" +
                               DurationText(Seconds(timings, "PlainReadOfTheFile", lines)) + ")";
    if (lines == lineCounts[2]) {
      PrintGoal(figure, TimesText(ratio), "<= 3x", ratio <= 3);
    } else {
      PrintFigure(figure, TimesText(ratio));
    }
  }
}

double CostPerLineGrowth(const Timings& timings, const std::string& name, int smaller, int larger) {
  return (Seconds(timings, name, larger) / larger) / (Seconds(timings, name, smaller) / smaller);
}

// Linear: the cost per line holds from size to size. Past the caches even a plain read of the file
// costs more per line, so reading may grow as much as the plain read does.
void PrintGrowth(const Timings& timings, const std::string& name, const std::string& baseline) {
  for (std::size_t size = 1; size < std::size(lineCounts); ++size) {
    const int smaller = lineCounts[size - 1];
    const int larger = lineCounts[size];
    const double growth = CostPerLineGrowth(timings, name, smaller, larger);
    if (std::isnan(growth)) continue;
    double allowed = 1.5;
    std::string goal = "<= 1.5x (linear)";
    if (!baseline.empty()) {
      const double baselineGrowth = CostPerLineGrowth(timings, baseline, smaller, larger);
      if (baselineGrowth > allowed) {
        allowed = baselineGrowth;
        goal = "<= " + TimesText(baselineGrowth) + " (plain read)";
      }
    }
    PrintGoal(name + ": cost per line, " + std::to_string(larger) + " against " + std::to_string(smaller),
              TimesText(growth), goal, growth <= allowed);
  }
}

}  // namespace

int main(int argc, char** argv) {
  Timings timings;
  if (!RunBenchmarks(argc, argv, timings)) return 1;
  PrintReadingFigures(timings);
  PrintGrowth(timings, "ReadCatalogue", "PlainReadOfTheFile");
  PrintGrowth(timings, "ScanListsAndLookups", "");
  return 0;
}
