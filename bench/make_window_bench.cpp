// The "Make item" window's preview, offscreen, with the shipped catalogue: after a choice changes,
// the item is made again, its card built and the card's boxes drawn. A roll changed on a magic
// sword with a prefix and a suffix, its prefix changed for another, and "Another" drawn as the game
// draws a drop.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>
#include <stdexcept>

#include "windows/Glavni.h"
#include "windows/MakeItemWindow.h"
#include "goal_report.h"
#include "programs/kelvorn/program.h"
#include "toolkit/application.h"

using namespace kelvorn;

namespace {

const std::filesystem::path shippedData = KELVORN_SHIPPED_DATA;

// The entry of the list whose text starts with the name.
int EntryOf(const toolkit::ChoiceBox& box, const std::string& name) {
  for (int i = 0; i < box.Count(); ++i) {
    if (box.ItemText(i).rfind(name + "  ", 0) == 0) return i;
  }
  return -1;
}

// The program's windows, the "Make item" window open with a King's Long Sword of haste.
class Maker {
 public:
  Maker() {
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(shippedData);
    CreateWindows();
    std::filesystem::current_path(previous);
    OpenOrCloseMakeItemWindow(*Form1);
    MakeWindow->BaseSearch->setText("Long Sword");
    MakeWindow->BaseSearch->textEdited("Long Sword");
    MakeWindow->BaseList->setCurrentRow(0);
    MakeWindow->MagicButton->SetChecked(true);
    MakeWindow->PrefixBox->setCurrentIndex(EntryOf(*MakeWindow->PrefixBox, "King's"));
    MakeWindow->SuffixBox->setCurrentIndex(EntryOf(*MakeWindow->SuffixBox, "of haste"));
    QApplication::processEvents();
    // A benchmark of a window that made nothing would measure its refusal.
    if (!MakeWindow->UseButton->isEnabled() || MakeWindow->Choices()->affixes.size() != 2) {
      throw std::runtime_error("the sword to change was not made");
    }
  }
  ~Maker() { DestroyWindows(); }
};

// As the user changes it: each change runs the preview, which the window then paints.
void Redrawn() { MakeWindow->CardPicture->repaint(); }

void RollChanged(benchmark::State& state) {
  toolkit::SpinBox& roll = *MakeWindow->PrefixRoll;
  bool low = true;
  for (auto _ : state) {
    roll.setValue(low ? roll.minimum() : roll.maximum());
    Redrawn();
    low = !low;
  }
}

void PrefixChanged(benchmark::State& state) {
  toolkit::ChoiceBox& prefix = *MakeWindow->PrefixBox;
  const int kings = EntryOf(prefix, "King's");
  const int silver = EntryOf(prefix, "Silver");
  bool first = true;
  for (auto _ : state) {
    prefix.setCurrentIndex(first ? silver : kings);
    Redrawn();
    first = !first;
  }
}

// "As the game draws it": each "Another" draws a drop of a fresh seed, whose card is drawn.
void AnotherDrawn(benchmark::State& state) {
  MakeWindow->DrawnBox->setChecked(true);
  MakeWindow->LevelBox->setValue(40);
  for (auto _ : state) {
    MakeWindow->AnotherButton->click();
    Redrawn();
  }
  MakeWindow->DrawnBox->setChecked(false);
}

BENCHMARK(RollChanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(PrefixChanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(AnotherDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  toolkit::InstallUiFont(application);
  Maker started;
  Timings timings;
  if (!RunBenchmarks(argc, argv, timings)) return 1;
  for (const char* name : {"RollChanged", "PrefixChanged", "AnotherDrawn"}) {
    const auto found = timings.find(name);
    if (found == timings.end()) continue;
    PrintGoal(std::string("Make item window's preview redrawn, ") + name, DurationText(found->second), "< 2 ms",
              found->second < 2e-3);
  }
  return 0;
}
