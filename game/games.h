#pragma once
// The two games whose tables game/ holds. A game is named by the layout of its item records:
// Diablo's are ITM records (ItemFormat::Itm), Hellfire's are HIF records (ItemFormat::Hif).

#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "items/item_record.h"

namespace kelvorn {

// Which of the two games has a row.
enum class Games : std::uint8_t { Both, Diablo, Hellfire };
constexpr bool InGame(Games games, ItemFormat game) {
  switch (games) {
    case Games::Both: return true;
    case Games::Diablo: return game == ItemFormat::Itm;
    case Games::Hellfire: return game == ItemFormat::Hif;
  }
  return false;
}
// "Diablo" or "Hellfire".
std::string_view GameName(ItemFormat game);

// One value for each game. Asking for ItemFormat::None is a programming error (std::invalid_argument).
template <typename T>
struct PerGame {
  T diablo;
  T hellfire;

  const T& Of(ItemFormat game) const {
    switch (game) {
      case ItemFormat::Itm: return diablo;
      case ItemFormat::Hif: return hellfire;
      case ItemFormat::None: break;
    }
    throw std::invalid_argument("the game's tables asked for without a game");
  }
};

}  // namespace kelvorn
