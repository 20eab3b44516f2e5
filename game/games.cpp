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

}  // namespace kelvorn
