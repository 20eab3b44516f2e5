#include "pictures/game_pictures.h"

#include <filesystem>
#include <map>
#include <optional>
#include <tuple>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "pictures/cel_frame.h"
#include "pictures/mpq_archive.h"
#include "pictures/picture_error.h"

namespace kelvorn {

namespace {

constexpr char ObjcursPath[] = "Data\\Inv\\Objcurs.CEL";
constexpr char Objcurs2Path[] = "Data\\Inv\\Objcurs2.CEL";
constexpr char TownPalettePath[] = "Levels\\TownData\\Town.pal";
constexpr char RedTintPath[] = "PlrGFX\\Infra.TRN";

std::string FileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// An archive as opened, or why it could not be.
struct OpenedArchive {
  std::unique_ptr<MpqArchive> archive;
  std::string problem;   // the whole reason, starting with the archive's path
  FileState state;       // of the file the archive was opened from, or tried
  unsigned opening = 0;  // which opening of the archive's path this is
};

// One file as read from one archive: its bytes, none when the archive does not hold it, or why it
// could not be read.
struct ReadFile {
  std::optional<std::vector<std::uint8_t>> bytes;
  std::string problem;  // the whole reason, starting with the archive's name
};

// Why a file could not be found or read: the whole reason, starting with the file's or the archive's name.
class UnreadableFile : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file as found by the game's search: its bytes and the archive they came from.
struct FoundFile {
  const std::vector<std::uint8_t>& bytes;
  const std::string& archive;
};

}  // namespace

struct GamePictures::Files {
  GameArchives archives;
  std::map<std::string, OpenedArchive> opened;  // by the archive's path
  // By the archive's path, the time it was opened, and the file's name. What was read from an
  // archive since changed on disk stays here, so that the bytes a caller still holds stay valid.
  std::map<std::tuple<std::string, unsigned, std::string>, ReadFile> read;
  unsigned openings = 0;

  // The archive, opened again when its name now leads to another file or another state of it, so
  // that an archive copied anew, or still being copied at the last try, is read as it is now. The
  // entry itself stays: callers hold its path.
  std::pair<const std::string, OpenedArchive>& Open(const std::string& path) {
    const FileState now = FileStateOf(path);
    auto [place, fresh] = opened.try_emplace(path);
    if (fresh || place->second.state != now) {
      place->second = OpenedArchive{};
      place->second.state = now;
      place->second.opening = ++openings;
      try {
        place->second.archive = std::make_unique<MpqArchive>(path);
        place->second.state = place->second.archive->State();
      } catch (const GameFileError& error) {
        place->second.problem = path + " " + error.what();
      } catch (...) {
        place->second.state = FileState{};  // out of memory, say: the next call tries again
        throw;
      }
    }
    return *place;
  }

  const ReadFile& Read(const OpenedArchive& archive, const std::string& name) {
    auto [place, fresh] = read.try_emplace(std::make_tuple(archive.archive->Path(), archive.opening, name));
    if (fresh) {
      try {
        place->second.bytes = archive.archive->ReadFile(name);
      } catch (const GameFileError& error) {
        place->second.problem = archive.archive->Path() + " " + error.what();
      } catch (...) {
        read.erase(place);
        throw;
      }
    }
    return place->second;
  }

  // The file from the first archive of the game's search order that holds it. Throws
  // UnreadableFile when no archive does or one of them cannot be read.
  FoundFile Find(ItemFormat game, const std::string& name) {
    const std::vector<std::string> order = archives.SearchOrder(game);
    if (order.empty()) {
      throw UnreadableFile(archives.folder + " holds no DIABDAT.MPQ or patch_rt.mpq for Diablo items");
    }
    std::string searched;
    for (const std::string& path : order) {
      const auto& [openedPath, opened] = Open(path);
      if (!opened.archive) throw UnreadableFile(opened.problem);
      const ReadFile& file = Read(opened, name);
      if (!file.problem.empty()) throw UnreadableFile(file.problem);
      if (file.bytes) return {*file.bytes, openedPath};
      searched += (searched.empty() ? "" : ", ") + FileName(path);
    }
    throw UnreadableFile(name + " is in none of the archives searched (" + searched + " in " + archives.folder + ")");
  }
};

const char* CelFilePath(CelFile file) { return file == CelFile::Objcurs2 ? Objcurs2Path : ObjcursPath; }

GamePictures::GamePictures(GameArchives archives) : files_(std::make_unique<Files>()) {
  files_->archives = std::move(archives);
}

const GameArchives& GamePictures::Archives() const { return files_->archives; }

GamePictures::~GamePictures() = default;
GamePictures::GamePictures(GamePictures&&) noexcept = default;
GamePictures& GamePictures::operator=(GamePictures&&) noexcept = default;

void GamePictures::ReadFilesOf(CelFile file, ItemFormat game) {
  GameFile(game, CelFilePath(file));
  GameFile(game, TownPalettePath);
}

GamePictures::ArchiveFile GamePictures::GameFile(ItemFormat game, const std::string& path) {
  try {
    const FoundFile found = files_->Find(game, path);
    return {found.bytes, found.archive};
  } catch (const UnreadableFile& reason) {
    throw PictureError(reason.what());
  }
}

Palette GamePictures::TownPalette(ItemFormat game) {
  const ArchiveFile palette = GameFile(game, TownPalettePath);
  try {
    return ReadPalette(palette.bytes);
  } catch (const GameFileError& error) {
    throw PictureError(std::string(TownPalettePath) + " in " + palette.archive + " " + error.what());
  }
}

RgbaPicture GamePictures::Picture(std::int32_t graphic, ItemFormat game, bool usable) {
  const std::optional<GraphicPlace> place = GraphicPlaceOf(graphic);
  if (!place) throw NoPictureError(graphic);
  return PictureAt(*place, graphic, game, usable);
}

RgbaPicture GamePictures::PictureAt(const GraphicPlace& place, std::int32_t graphic, ItemFormat game, bool usable) {
  if (place.file == CelFile::Objcurs2 && game != ItemFormat::Hif) {
    throw NoPictureError(graphic, "it is one of Hellfire's graphics, and this is a Diablo item");
  }
  // Each step names the file it read, so that the reason of a failure can say which.
  std::string fileName;
  std::string archive;
  try {
    fileName = CelFilePath(place.file);
    const FoundFile cel = files_->Find(game, fileName);
    archive = cel.archive;
    IndexedPicture picture = DecodeCelFrame(cel.bytes, place.frameInFile, place.width, place.height);
    if (!usable) {
      fileName = RedTintPath;
      const FoundFile tint = files_->Find(game, fileName);
      archive = tint.archive;
      Tint(picture, ReadColourMap(tint.bytes));
    }
    fileName = TownPalettePath;
    const FoundFile palette = files_->Find(game, fileName);
    archive = palette.archive;
    return Colour(picture, ReadPalette(palette.bytes));
  } catch (const UnreadableFile& reason) {
    throw NoPictureError(graphic, reason.what());
  } catch (const GameFileError& error) {
    throw NoPictureError(graphic, fileName + " in " + archive + " " + error.what());
  }
}

}  // namespace kelvorn
