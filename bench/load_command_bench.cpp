// The main window's load command, offscreen, from the path the open dialog gives to every control
// filled, with the shipped catalogue: a HIF item, an ITM item, and the two in turns (the lists then
// change size at every load).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <filesystem>

#include "windows/Glavni.h"
#include "catalogue/catalogue_lists.h"
#include "goal_report.h"
#include "items/item_files.h"
#include "programs/kelvorn/program.h"
#include "toolkit/application.h"
#include "toolkit/file_dialog.h"

using namespace kelvorn;

namespace {

const std::filesystem::path shippedData = KELVORN_SHIPPED_DATA;

// The open dialog answers with whatever path the benchmark names next.
class ChosenPath : public toolkit::FileDialogDriver {
 public:
  std::optional<std::string> Choose(const toolkit::FileDialogRequest&) override { return next; }
  std::string next;
};

// The program's windows started in the folder of the shipped catalogue, and an item of each layout
// whose codes that catalogue carries.
class Editor {
 public:
  Editor() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kelvorn-bench-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(shippedData);
    CreateWindows();
    std::filesystem::current_path(previous);
    toolkit::SetFileDialogDriver(&dialog_);

    ScanSectionMarks();
    for (const ItemFormat format : {ItemFormat::Hif, ItemFormat::Itm}) {
      ItemRecord bytes{};
      RecordView record(bytes, format);
      record.SetByte(FieldId::Quality, 2);
      for (const ListDefinition& list : CatalogueLists()) {
        const auto entries = ListEntries(list.list, ItemFormat::Itm);
        if (!entries.empty()) record.SetValue(list.field, CodeOfEntryText(entries[entries.size() / 2]));
      }
      WriteRecordFile(ItemPath(format), bytes);
    }
  }
  ~Editor() {
    toolkit::SetFileDialogDriver(nullptr);
    DestroyWindows();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  std::string ItemPath(ItemFormat format) const {
    return (folder_ / (format == ItemFormat::Hif ? "ITEM.HIF" : "ITEM.ITM")).string();
  }
  void Load(ItemFormat format) {
    dialog_.next = ItemPath(format);
    Form1->BitBtn1->click();
  }

 private:
  std::filesystem::path folder_;
  ChosenPath dialog_;
};

Editor* editor = nullptr;

void LoadCommand(benchmark::State& state, ItemFormat format) {
  editor->Load(format);
  for (auto _ : state) editor->Load(format);
}

void LoadCommandInTurns(benchmark::State& state) {
  bool hif = true;
  for (auto _ : state) {
    editor->Load(hif ? ItemFormat::Hif : ItemFormat::Itm);
    hif = !hif;
  }
}

BENCHMARK_CAPTURE(LoadCommand, hif, ItemFormat::Hif)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LoadCommand, itm, ItemFormat::Itm)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadCommandInTurns)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  toolkit::InstallUiFont(application);
  Editor started;
  editor = &started;
  Timings timings;
  if (!RunBenchmarks(argc, argv, timings)) return 1;
  for (const char* name : {"LoadCommand/hif", "LoadCommand/itm", "LoadCommandInTurns"}) {
    const auto found = timings.find(name);
    if (found == timings.end()) continue;
    PrintGoal(std::string("main window's load command, ") + name, DurationText(found->second), "< 1 ms",
              found->second < 1e-3);
  }
  return 0;
}
