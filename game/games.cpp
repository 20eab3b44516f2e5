#include "game/games.h"

namespace kelvorn {

bool InGame(Games games, ItemFormat game) {
  switch (games) {
    case Games::Both: return true;
    case Games::Diablo: return game == ItemFormat::Itm;
    case Games::Hellfire: return game == ItemFormat::Hif;
  }
  return false;
}

std::string_view GameName(ItemFormat game) { return game == ItemFormat::Hif ? "Hellfire" : "Diablo"; }

}  // namespace kelvorn
