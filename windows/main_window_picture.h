#pragma once
// Which picture the item that the main window shows has, as its save would store it.

#include <cstdint>
#include <optional>

#include "windows/Glavni.h"

struct ItemPictureKey {
  std::int32_t graphic;
  kelvorn::ItemFormat game;  // whose files it comes from
  bool usable;               // false: drawn red, as the game draws an item the player cannot use

  bool operator==(const ItemPictureKey& other) const {
    return graphic == other.graphic && game == other.game && usable == other.usable;
  }
};

// None when there is no item, or when the Graphic box holds a text the save cannot store (the
// card's notes name it).
std::optional<ItemPictureKey> MainWindowPictureKey(const TForm1& window);
