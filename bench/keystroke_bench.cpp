// A keystroke in the main window, offscreen with the shipped catalogue, until the item card and the
// "What changed" window are drawn again; and an undo and a redo of one step in the main window.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <filesystem>

#include "windows/Glavni.h"
#include "windows/ItemCardWindow.h"
#include "windows/WhatChangedWindow.h"
#include "goal_report.h"
#include "items/item_files.h"
#include "programs/kelvorn/program.h"
#include "toolkit/application.h"

using namespace kelvorn;

namespace {

const std::filesystem::path shippedData = KELVORN_SHIPPED_DATA;

// The windows started in the folder of the shipped catalogue, a magic sword loaded, and the card
// and "What changed" open beside it.
class Editor {
 public:
  Editor() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kelvorn-bench-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(shippedData);
    CreateWindows();
    std::filesystem::current_path(previous);
    ItemRecord bytes{};
    RecordView record(bytes, ItemFormat::Hif);
    record.SetByte(FieldId::Quality, 1);
    record.SetValue(FieldId::Prefix, 2);
    record.SetValue(FieldId::MaxDamage, 9);
    record.SetNameField(FieldId::IdentifiedName, StoreName("Blade of the Bench"));
    const std::string path = (folder_ / "SWORD.HIF").string();
    WriteRecordFile(path, bytes);
    Form1->LoadItem(path);
    CardWindow->OpenOrClose();
    OpenOrCloseWhatChangedWindow(*Form1);
    QApplication::processEvents();
  }
  ~Editor() {
    DestroyWindows();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

 private:
  std::filesystem::path folder_;
};

void KeystrokeToViews(benchmark::State& state) {
  int price = 0;
  for (auto _ : state) {
    Form1->Edit30->SetText(std::to_string(++price % 1000));
    // The views draw at the next turn of the event loop.
    QApplication::processEvents();
  }
}

void UndoAndRedo(benchmark::State& state) {
  Form1->Edit30->SetText("1");
  Form1->Document.CloseStep();
  Form1->Edit30->SetText("2");
  for (auto _ : state) {
    Form1->UndoEdit();
    Form1->RedoEdit();
  }
}

BENCHMARK(KeystrokeToViews)->Unit(benchmark::kMicrosecond);
BENCHMARK(UndoAndRedo)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  toolkit::InstallUiFont(application);
  Editor started;
  Timings timings;
  if (!RunBenchmarks(argc, argv, timings)) return 1;
  if (const auto found = timings.find("KeystrokeToViews"); found != timings.end()) {
    PrintFigure("a keystroke until the card and What changed are drawn", DurationText(found->second));
  }
  if (const auto found = timings.find("UndoAndRedo"); found != timings.end()) {
    // Each of the two re-shows every control of the main window.
    PrintGoal("undo of one step in the main window", DurationText(found->second / 2), "< 1 ms",
              found->second / 2 < 1e-3);
  }
  return 0;
}
