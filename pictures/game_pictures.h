#pragma once
// The inventory pictures of items, from the player's own game archives, as the game draws them:
// the item's frame of Objcurs.CEL or Objcurs2.CEL, coloured through the town palette
// (Levels\TownData\Town.pal), and tinted red through PlrGFX\Infra.TRN when the item cannot be used.
//
// Nothing is read before the first picture is asked for. Then each archive is opened once, and each
// of the four files is read once, from the first archive of the game's search order that holds it,
// and kept; no other file of an archive is read. A failure is kept too, so that a broken archive is
// not read again for each picture, until the archive changes on disk: an archive whose name leads
// to another file, or to one of another size or time, is opened again at the next request.
//
// One GamePictures is used from one thread at a time; one moved from may only be assigned to or
// destroyed.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "items/item_record.h"
#include "pictures/game_archives.h"
#include "pictures/graphic_place.h"
#include "pictures/palette.h"

namespace kelvorn {

class GamePictures {
 public:
  explicit GamePictures(GameArchives archives);
  ~GamePictures();
  GamePictures(const GamePictures&) = delete;
  GamePictures& operator=(const GamePictures&) = delete;
  GamePictures(GamePictures&&) noexcept;
  GamePictures& operator=(GamePictures&&) noexcept;

  // The picture of an item with this Graphic, of a Diablo item (ItemFormat::Itm) or a Hellfire
  // item (ItemFormat::Hif), red when it cannot be used (UseAllowed 0). Throws PictureError with
  // the text for the user: "The game files have no picture for Graphic E5", with the reason after
  // it when there is more to say (a missing or damaged file, and which).
  RgbaPicture Picture(std::int32_t graphic, ItemFormat game, bool usable);
  // The same for a place of the graphic table, given the Graphic it is the place of (for the texts).
  RgbaPicture PictureAt(const GraphicPlace& place, std::int32_t graphic, ItemFormat game, bool usable);

  // Reads the files that every picture of the CEL file needs (the CEL file and the palette), as
  // Picture reads them. Throws PictureError as GameFile does, so that a caller drawing many
  // pictures can say it once.
  void ReadFilesOf(CelFile file, ItemFormat game);

  // A file of the game's archives by its path in them (CtrlPan\SmalText.CEL), from the first archive
  // of the game's search order that holds it, read once and kept like the pictures' own files.
  // Throws PictureError, whose text starts with the file's or the archive's name, when no archive
  // holds it or one cannot be read.
  struct ArchiveFile {
    const std::vector<std::uint8_t>& bytes;
    const std::string& archive;  // the path of the archive it came from
  };
  ArchiveFile GameFile(ItemFormat game, const std::string& path);
  // The town palette, whose colours the game draws its items and their boxes in. Throws
  // PictureError as GameFile does, also for a palette too short.
  Palette TownPalette(ItemFormat game);

  const GameArchives& Archives() const;

 private:
  struct Files;
  std::unique_ptr<Files> files_;
};

}  // namespace kelvorn
