/*
 * Finds the game archives on first need and serves pictures from them, either at once under a lock
 * or through a single worker thread. Use keeps search_ and pictures_ in step: there are pictures
 * just when the search found archives. The "Soon" calls split a request in two, a part that draws
 * on the worker and an answer posted back to the application's thread.
 */
#include "windows/item_pictures.h"

#include <QCoreApplication>
#include <QPointer>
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
  // Searched and checked before any member changes, so a place without archives leaves the present
  // one in use.
  GameArchiveSearch search = FindGameArchives({place});
  if (!search.found) throw UserError(NoGameArchivesText(search));
  commandLinePlace_.reset();
  Use(std::move(search));
  for (const toolkit::Handler& handler : onChange_) handler();
  // Comes last: if it throws, the new place is already in use and the handlers have run.
  RememberChosenGameFiles(ProcessSettingsFilePath(), place);
}

const GameArchiveSearch& ItemPictures::Search() {
  // A search that found nothing is kept as well, so the folders are not searched again at each
  // call.
  if (!search_) Use(FindUsersGameFiles(commandLinePlace_));
  return *search_;
}

namespace {

QImage ImageOf(const RgbaPicture& picture) {
  QImage image(picture.width, picture.height, QImage::Format_RGBA8888);
  const std::size_t row = 4 * static_cast<std::size_t>(picture.width);
  // Copied row by row, since QImage sets its own row length; at 28 pixels wide a source row is 112
  // bytes, and row 2 starts at byte 224.
  for (int y = 0; y < picture.height; ++y) {
    std::memcpy(image.scanLine(y), picture.rgba.data() + row * static_cast<std::size_t>(y), row);
  }
  return image;
}

}  // namespace

QImage ItemPictures::Picture(std::int32_t graphic, ItemFormat game, bool usable) {
  if (!Search().found) throw NoPictureError(graphic, NoGameArchivesText(*search_));
  // Waits while a request on the worker holds the same pictures.
  const std::lock_guard<std::mutex> hold(pictures_->mutex);
  return ImageOf(pictures_->pictures.Picture(graphic, game, usable));
}

void ItemPictures::Soon(QObject& receiver, std::function<Answer(GamePictures&)> work, Answer failed) {
  // Answered through the application, which outlives every window, and only to a receiver that is
  // still there when the answer arrives on its thread.
  const QPointer<QObject> answerTo(&receiver);
  const auto answer = [answerTo](const Answer& what) {
    QMetaObject::invokeMethod(
        qApp,
        [answerTo, what] {
          if (answerTo) what();
        },
        Qt::QueuedConnection);
  };
  if (!Search().found) {
    // Posted like any other answer, so the caller returns before `failed` runs.
    answer(failed);
    return;
  }
  if (!requests_) {
    requests_ = std::make_unique<QThreadPool>();
    requests_->setMaxThreadCount(1);
  }
  // The request holds its own share, so Choose can replace pictures_ while the old ones are still
  // being drawn from.
  std::shared_ptr<SharedPictures> pictures = pictures_;
  requests_->start([pictures, work, answer] {
    const std::lock_guard<std::mutex> hold(pictures->mutex);
    answer(work(pictures->pictures));
  });
}

void ItemPictures::PictureSoon(QObject& receiver, std::int32_t graphic, ItemFormat game, bool usable,
                               PictureDone done) {
  // Made now, on the caller's thread; it stays empty, and unused, when archives were found.
  const std::string none = Search().found ? "" : NoPictureError(graphic, NoGameArchivesText(*search_)).what();
  Soon(
      receiver,
      [graphic, game, usable, done](GamePictures& pictures) -> Answer {
        try {
          const QImage picture = ImageOf(pictures.Picture(graphic, game, usable));
          return [done, picture] { done(picture, ""); };
        } catch (const std::exception& error) {
          const std::string text =
              dynamic_cast<const PictureError*>(&error) ? error.what() : NoPictureError(graphic, error.what()).what();
          return [done, text] { done(QImage(), text); };
        }
      },
      [done, none] { done(QImage(), none); });
}

void ItemPictures::GameBoxesSoon(QObject& receiver, ItemFormat game, const InfoBoxText& info,
                                 const std::optional<UniqueBoxText>& unique, BoxesDone done) {
  const std::string none = Search().found ? "" : NoGameArchivesText(*search_);
  Soon(
      receiver,
      [game, info, unique, done](GamePictures& pictures) -> Answer {
        try {
          const kelvorn::GameBoxes boxes = DrawGameBoxes(pictures, game, info, unique ? &*unique : nullptr);
          const GameBoxImages images{ImageOf(boxes.infoBox), boxes.uniqueBox ? ImageOf(*boxes.uniqueBox) : QImage()};
          return [done, images] { done(images, ""); };
        } catch (const std::exception& error) {
          const std::string text = error.what();
          return [done, text] { done({}, text); };
        }
      },
      [done, none] { done({}, none); });
}

void ItemPictures::Use(GameArchiveSearch search) {
  pictures_.reset();
  // Built before the move below, which empties `search`.
  if (search.found) pictures_ = std::make_shared<SharedPictures>(*search.found);
  search_ = std::move(search);
}
