#pragma once
// The game files of the picture commands: --game-files DIR, else where the editor looks for them.

#include <CLI/CLI.hpp>

#include <optional>
#include <string>

#include "pictures/game_pictures.h"

namespace kelvorn::cli {

struct GameFilesOption {
  std::string place;
  CLI::Option* option = nullptr;
};

void AddGameFilesOption(CLI::App& command, GameFilesOption& gameFiles);

// The pictures of the game files: only the place --game-files gives when it gives one, else the
// place chosen in the editor and the usual folders. None after reporting where they were looked for.
std::optional<GamePictures> OpenGamePictures(const GameFilesOption& gameFiles);

}  // namespace kelvorn::cli
