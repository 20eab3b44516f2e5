#pragma once
// The items' pictures as the windows show them, from the game files that the command line names,
// or that the user chose in the item card window (remembered for the next starts), or that lie in
// the usual folders. Nothing is looked for before a window asks for a picture or for where the
// pictures come from, so that the start does not wait for it.

#include <QImage>
#include <QObject>
#include <QThreadPool>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "game/box_text.h"
#include "items/item_record.h"
#include "pictures/game_archives.h"
#include "pictures/game_pictures.h"
#include "toolkit/handler.h"

class ItemPictures {
 public:
  // Only the place given is looked in, for this run, and nothing is remembered: the command line's
  // --game-files.
  void LookOnlyIn(const std::string& place);
  // The user's choice of a folder or an archive, by its full path: the pictures come from there
  // from now on, and at the next starts. Throws UserError, changing nothing, when it holds no game
  // archive; and when the choice cannot be remembered, after it has been taken all the same.
  void Choose(const std::string& place);

  // Where the game archives were found, or where they were looked for.
  const kelvorn::GameArchiveSearch& Search();
  // Throws PictureError with the text for the user, also when no game archive was found.
  QImage Picture(std::int32_t graphic, kelvorn::ItemFormat game, bool usable);
  // The same without waiting for the game files: `done` runs on the receiver's thread once the
  // picture is there, with it or with the text of the PictureError; not at all when the receiver
  // is gone by then. Asked in order, answered in order.
  using PictureDone = std::function<void(const QImage& picture, const std::string& error)>;
  void PictureSoon(QObject& receiver, std::int32_t graphic, kelvorn::ItemFormat game, bool usable, PictureDone done);

  // The game's own drawing of an item's information box and, when `unique` is given, of its
  // unique item box, one game pixel to one pixel, without waiting for the game files: `done` runs
  // as PictureSoon's does, with the images or the text of the PictureError.
  struct GameBoxImages {
    QImage infoBox;
    QImage uniqueBox;  // null when none was asked for
  };
  using BoxesDone = std::function<void(const GameBoxImages& boxes, const std::string& error)>;
  void GameBoxesSoon(QObject& receiver, kelvorn::ItemFormat game, const kelvorn::InfoBoxText& info,
                     const std::optional<kelvorn::UniqueBoxText>& unique, BoxesDone done);

  // Runs, unguarded, each time the pictures start to come from another place.
  void AddOnChange(toolkit::Handler handler) { onChange_.push_back(std::move(handler)); }

 private:
  void Use(kelvorn::GameArchiveSearch search);
  // Runs `work` with the pictures on the requests' thread, and what it returns on the receiver's
  // thread, when the receiver is still there; `failed` instead, at once, when there are no pictures.
  using Answer = std::function<void()>;
  void Soon(QObject& receiver, std::function<Answer(kelvorn::GamePictures&)> work, Answer failed);

  std::optional<std::string> commandLinePlace_;
  std::optional<kelvorn::GameArchiveSearch> search_;
  // The pictures of the place in use, shared with the requests that are still on their way.
  struct SharedPictures {
    std::mutex mutex;
    kelvorn::GamePictures pictures;
    explicit SharedPictures(const kelvorn::GameArchives& archives) : pictures(archives) {}
  };
  std::shared_ptr<SharedPictures> pictures_;
  std::vector<toolkit::Handler> onChange_;
  // One thread, so that the requests are answered in order and no window waits for one.
  std::unique_ptr<QThreadPool> requests_;
};

extern ItemPictures* Pictures;
