#include "windows/item_pictures.h"

#include <cstring>

#include "files/user_error.h"
#include "pictures/game_boxes.h"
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
  RememberChosenGameFiles(SettingsFilePath(ProcessSettingsEnvironment()), place);
}

const GameArchiveSearch& ItemPictures::Search() {
  if (!search_) {
    const std::optional<std::string> remembered = ReadChosenGameFiles(SettingsFilePath(ProcessSettingsEnvironment()));
    Use(FindGameArchives(GameFileCandidates(commandLinePlace_, remembered, DefaultGameFolders())));
  }
  return *search_;
}

namespace {

QImage ImageOf(const RgbaPicture& picture) {
  QImage image(picture.width, picture.height, QImage::Format_RGBA8888);
  const std::size_t row = 4 * static_cast<std::size_t>(picture.width);
  for (int y = 0; y < picture.height; ++y) {
    std::memcpy(image.scanLine(y), picture.rgba.data() + row * static_cast<std::size_t>(y), row);
  }
  return image;
}

}  // namespace

QImage ItemPictures::Picture(std::int32_t graphic, ItemFormat game, bool usable) {
  if (!Search().found) throw NoPictureError(graphic, NoGameArchivesText(*search_));
  return ImageOf(pictures_->Picture(graphic, game, usable));
}

ItemPictures::GameBoxImages ItemPictures::GameBoxes(ItemFormat game, const InfoBoxText& info,
                                                    const UniqueBoxText* unique) {
  if (!Search().found) throw PictureError(NoGameArchivesText(*search_));
  const kelvorn::GameBoxes boxes = DrawGameBoxes(*pictures_, game, info, unique);
  return {ImageOf(boxes.infoBox), boxes.uniqueBox ? ImageOf(*boxes.uniqueBox) : QImage()};
}

void ItemPictures::Use(GameArchiveSearch search) {
  pictures_.reset();
  if (search.found) pictures_.emplace(*search.found);
  search_ = std::move(search);
}
