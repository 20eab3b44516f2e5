// Item pictures from game archives of the real ones' size: a DIABDAT.MPQ of some 500 MB (about
// 2,900 files, as the game's, and one large file that stands for the rest of its data) and a
// hellfire.mpq, made here with StormLib. Measured: the first picture of a fresh GamePictures (the
// archive reader started, the archives opened, the CEL, palette and colour map read and decoded,
// one picture drawn), and every one of the 227 pictures, as the Graphic list draws them when it
// first opens. The archives were just written, so their pages are in the system's cache, as a
// player's are after the first look. Then each damaged archive of the tests once: how long its
// picture takes to be refused, and the most memory any reader held (its peak resident size).

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "goal_report.h"
#include "pictures/game_archives.h"
#include "pictures/game_pictures.h"
#include "pictures/graphic_place.h"
#include "pictures/picture_error.h"
#include "pictures/archive_reader.h"
#include "support/cel_encoder.h"
#include "support/damaged_archives.h"
#include "support/temp_folder.h"
#include "support/test_archive.h"

namespace {

using namespace kelvorn;

constexpr std::size_t SmallFiles = 2900;
constexpr std::size_t PaddingSize = 480u << 20;

// A CEL file with every Graphic of `file` at its frame and size; the other frames of Objcurs.CEL
// (the mouse cursors) of a cursor's size.
Bytes CelFileOf(CelFile file) {
  std::map<int, Bytes> byFrame;
  for (int graphic = 0; graphic < GraphicCount; ++graphic) {
    const GraphicPlace place = *GraphicPlaceOf(graphic);
    if (place.file != file) continue;
    byFrame[place.frameInFile] = EncodeCelFrame(TestPicture(place.width, place.height, graphic), place.width);
  }
  std::vector<Bytes> frames;
  for (int frame = 1; frame <= byFrame.rbegin()->first; ++frame) {
    const auto found = byFrame.find(frame);
    frames.push_back(found != byFrame.end() ? found->second : EncodeCelFrame(TestPicture(33, 29, frame), 33));
  }
  return EncodeCel(frames);
}

Bytes Counting(std::size_t size, unsigned seed) {
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>((i * 2654435761u + seed) >> 13);
  return bytes;
}

// The large file goes in uncompressed, written a piece at a time.
void AddPadding(const std::string& path, std::size_t size) {
  HANDLE archive = nullptr;
  if (!SFileOpenArchive(path.c_str(), 0, 0, &archive)) throw std::runtime_error("cannot reopen " + path);
  HANDLE file = nullptr;
  const Bytes piece = Counting(1u << 20, 7);
  bool done = SFileCreateFile(archive, "Music\\Padding.wav", 0, static_cast<DWORD>(size), 0, 0, &file);
  for (std::size_t written = 0; done && written < size; written += piece.size()) {
    done = SFileWriteFile(file, piece.data(), static_cast<DWORD>(piece.size()), 0);
  }
  done = done && SFileFinishFile(file);
  SFileCloseArchive(archive);
  if (!done) throw std::runtime_error("cannot add the padding to " + path);
}

class GameFixture {
 public:
  GameFixture() {
    std::vector<TestArchiveFile> diablo = {{"Data\\Inv\\Objcurs.CEL", CelFileOf(CelFile::Objcurs)},
                                           {"Levels\\TownData\\Town.pal", Counting(768, 1)},
                                           {"PlrGFX\\Infra.TRN", Counting(256, 2)}};
    for (std::size_t i = 0; i < SmallFiles; ++i) {
      diablo.push_back(
          {"Monsters\\Bench\\File" + std::to_string(i) + ".CL2", Counting(4096, static_cast<unsigned>(i))});
    }
    WriteTestArchive(folder_.File("DIABDAT.MPQ"), diablo);
    AddPadding(folder_.File("DIABDAT.MPQ"), PaddingSize);
    WriteTestArchive(folder_.File("hellfire.mpq"), {{"Data\\Inv\\Objcurs2.CEL", CelFileOf(CelFile::Objcurs2)},
                                                    {"NLevels\\L5Data\\L5Base.PAL", Counting(768, 3)}});
    archives_ = *FindGameArchives({folder_.Path()}).found;
    std::error_code ignored;
    archiveSize_ = std::filesystem::file_size(archives_.diablo, ignored);
  }

  const GameArchives& Archives() const { return archives_; }
  std::uintmax_t ArchiveSize() const { return archiveSize_; }

 private:
  TempFolder folder_;
  GameArchives archives_;
  std::uintmax_t archiveSize_ = 0;
};

GameFixture* fixture = nullptr;

void FirstPicture(benchmark::State& state, int graphic, ItemFormat game, bool usable) {
  for (auto _ : state) {
    state.PauseTiming();
    StopArchiveReader();
    state.ResumeTiming();
    GamePictures pictures(fixture->Archives());
    benchmark::DoNotOptimize(pictures.Picture(graphic, game, usable));
  }
}

void AllPictures(benchmark::State& state, bool fresh) {
  auto pictures = std::make_unique<GamePictures>(fixture->Archives());
  for (auto _ : state) {
    if (fresh) {
      state.PauseTiming();
      pictures = std::make_unique<GamePictures>(fixture->Archives());
      state.ResumeTiming();
    }
    for (int graphic = 0; graphic < GraphicCount; ++graphic) {
      benchmark::DoNotOptimize(pictures->Picture(graphic, ItemFormat::Hif, true));
    }
  }
}

BENCHMARK_CAPTURE(FirstPicture, diablo_2x3, 0x8B, ItemFormat::Itm, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstPicture, hellfire_objcurs2_red, 0xE2, ItemFormat::Hif, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AllPictures, first_time, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AllPictures, files_read, false)->Unit(benchmark::kMillisecond);

// Each damaged archive once, from a fresh reader: the time until the picture is refused, then the
// peak resident size of the readers so far, which the kernel keeps for the children waited for.
void MeasureDamagedArchives() {
  for (const DamagedArchive& damaged : DamagedArchives()) {
    const TempFolder folder;
    WriteDamagedArchive(folder.File("DIABDAT.MPQ"), damaged);
    GamePictures pictures(*FindGameArchives({folder.Path()}).found);
    StopArchiveReader();
    const auto start = std::chrono::steady_clock::now();
    try {
      pictures.Picture(0x3C, ItemFormat::Itm, true);
    } catch (const PictureError&) {
      // Refused, as it must be: the time is what counts here.
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    StopArchiveReader();
    rusage readers{};
    ::getrusage(RUSAGE_CHILDREN, &readers);
    const double megabytes = static_cast<double>(readers.ru_maxrss) / 1024;
    PrintGoal(std::string("damaged archive, ") + damaged.what + ": refused in", DurationText(seconds), "< 2.1 s",
              seconds < 2.1);
    PrintGoal(std::string("damaged archive, ") + damaged.what + ": readers' peak memory",
              std::to_string(static_cast<int>(megabytes)) + " MB", "< 300 MB", megabytes < 300);
  }
}

}  // namespace

int main(int argc, char** argv) {
  GameFixture game;
  fixture = &game;
  std::printf("archives: DIABDAT.MPQ of %.0f MB with %zu files, and hellfire.mpq\n",
              static_cast<double>(game.ArchiveSize()) / (1 << 20), SmallFiles + 4);
  Timings timings;
  if (!RunBenchmarks(argc, argv, timings)) return 1;
  const struct {
    const char* name;
    const char* figure;
    double goal;
    const char* goalText;
  } goals[] = {
      {"FirstPicture/diablo_2x3", "first picture: reader started, archive opened, files read, decoded (Diablo)", 20e-3,
       "< 20 ms"},
      {"FirstPicture/hellfire_objcurs2_red", "first picture: reader started, both archives, red tint (Hellfire)", 20e-3,
       "< 20 ms"},
      {"AllPictures/first_time", "all 227 pictures of a fresh GamePictures", 50e-3, "< 50 ms"},
  };
  for (const auto& goal : goals) {
    const auto found = timings.find(goal.name);
    if (found != timings.end())
      PrintGoal(goal.figure, DurationText(found->second), goal.goalText, found->second < goal.goal);
  }
  if (const auto found = timings.find("AllPictures/files_read"); found != timings.end()) {
    PrintFigure("all 227 pictures once the files are read", DurationText(found->second));
  }
  MeasureDamagedArchives();
  return 0;
}
