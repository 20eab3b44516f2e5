#include "windows/item_pictures.h"

#include <cstring>

#include "files/user_error.h"
#include "pictures/game_files_setting.h"
#include "pictures/picture_error.h"

using namespace kelvorn;

ItemPictures* Pictures = nullptr;

void ItemPictures::LookOnlyIn(const std::string& place) {
  commandLinePlace_ = place;
  search_.reset();
  pictures_.reset();
}

void ItemPictures::Choose(const std::string& place) {
  GameArchiveSearch search = FindGameArchives({place});
  if (!search.found) throw UserError(NoGameArchivesText(search));
  commandLinePlace_.reset();
  Use(std::move(search));
  for (const toolkit::Handler& handler : onChange_) handler();
  RememberChosenGameFiles(ProcessSettingsFilePath(), place);
}

const GameArchiveSearch& ItemPictures::Search() {
  if (!search_) {
    const std::optional<std::string> remembered = ReadChosenGameFiles(ProcessSettingsFilePath());
    Use(FindGameArchives(GameFileCandidates(commandLinePlace_, remembered, DefaultGameFolders())));
  }
  return *search_;
}

QImage ItemPictures::Picture(std::int32_t graphic, ItemFormat game, bool usable) {
  if (!Search().found) throw NoPictureError(graphic, NoGameArchivesText(*search_));
  const RgbaPicture picture = pictures_->Picture(graphic, game, usable);
  QImage image(picture.width, picture.height, QImage::Format_RGBA8888);
  const std::size_t row = 4 * static_cast<std::size_t>(picture.width);
  for (int y = 0; y < picture.height; ++y) {
    std::memcpy(image.scanLine(y), picture.rgba.data() + row * static_cast<std::size_t>(y), row);
  }
  return image;
}

void ItemPictures::Use(GameArchiveSearch search) {
  pictures_.reset();
  if (search.found) pictures_.emplace(*search.found);
  search_ = std::move(search);
}
