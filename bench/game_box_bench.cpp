// The game's drawing of an item's boxes, from game files made here with StormLib (the tests' panel,
// font and text box, of the game's sizes): from the card's lines to the pixels of both boxes, as
// every redraw does once the files are read; and in the item card window, offscreen, a keystroke in
// the main window to the redrawn box at 2x.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>
#include <stdexcept>

#include "goal_report.h"
#include "pictures/game_archives.h"
#include "pictures/game_boxes.h"
#include "programs/kelvorn/program.h"
#include "support/temp_folder.h"
#include "support/test_box_art.h"
#include "support/test_game.h"
#include "toolkit/application.h"
#include "windows/Glavni.h"
#include "windows/ItemCardWindow.h"
#include "windows/item_pictures.h"

using namespace kelvorn;

namespace {

const std::filesystem::path shippedData = KELVORN_SHIPPED_DATA;

const TempFolder& GameFolder() {
  static const TempFolder folder;
  static const bool made = [] {
    std::vector<TestArchiveFile> files = FullGame(1);
    for (const TestArchiveFile& file : box_art::BoxArtFiles()) files.push_back(file);
    WriteTestArchive(folder.File("DIABDAT.MPQ"), files);
    return true;
  }();
  static_cast<void>(made);
  return folder;
}

const InfoBoxText info{"Obsidian Long Staff of Lightning",
                       {"damage: 4-8  Dur: 30/35", "Charges: 20/40", "+8% resist Fire", "Required: 30 Str 45 Mag"},
                       TextColour::Blue};
const UniqueBoxText unique{"Griswold's Edge",
                           {"Fire hit damage: 1-10", "chance to hit : +25%", "fast attack", "knocks target back",
                            "Mana : +20", "Hit Points : -20"}};

void LinesToPixels(benchmark::State& state) {
  const GameArchiveSearch search = FindGameArchives({GameFolder().Path()});
  if (!search.found) throw std::runtime_error("the game files were not made");
  GamePictures files(*search.found);
  DrawGameBoxes(files, ItemFormat::Itm, info, &unique);  // the files read once, as at the first card
  for (auto _ : state) benchmark::DoNotOptimize(DrawGameBoxes(files, ItemFormat::Itm, info, &unique));
}

// Lets the card's drawing come from the requests' thread.
void AwaitCard() {
  do {
    QApplication::processEvents();
  } while (CardWindow->AwaitingPicture());
}

// The program's windows with the card open at 2x on a sword whose name the user types.
class CardOpen {
 public:
  CardOpen() {
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(shippedData);
    CreateWindows();
    std::filesystem::current_path(previous);
    Pictures->LookOnlyIn(GameFolder().Path());
    Form1->Edit24->SetText("Long Sword");
    CardWindow->OpenOrClose();
    AwaitCard();
    if (!CardWindow->GameDrawing->isVisibleTo(CardWindow)) throw std::runtime_error("the game's drawing is not shown");
  }
  ~CardOpen() { DestroyWindows(); }
};

void KeystrokeToBox(benchmark::State& state) {
  bool shorter = true;
  for (auto _ : state) {
    Form1->Edit24->SetText(shorter ? "Long Swor" : "Long Sword");
    AwaitCard();
    CardWindow->GameDrawing->repaint();
    shorter = !shorter;
  }
}

BENCHMARK(LinesToPixels)->Unit(benchmark::kMicrosecond);
BENCHMARK(KeystrokeToBox)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  toolkit::InstallUiFont(application);
  CardOpen started;
  Timings timings;
  if (!RunBenchmarks(argc, argv, timings)) return 1;
  const struct {
    const char* name;
    const char* what;
    const char* goal;
    double seconds;
  } goals[] = {
      {"LinesToPixels", "the game's drawing of both boxes, from lines to pixels", "< 1 ms", 1e-3},
      {"KeystrokeToBox", "a keystroke to the card's redrawn 2x box", "< 10 ms", 10e-3},
  };
  for (const auto& goal : goals) {
    const auto found = timings.find(goal.name);
    if (found == timings.end()) continue;
    PrintGoal(goal.what, DurationText(found->second), goal.goal, found->second < goal.seconds);
  }
  return 0;
}
