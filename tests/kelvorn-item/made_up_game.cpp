// Writes the archives of a made-up game into a folder, for runs of kelvorn-item outside the tests:
// DIABDAT.MPQ and hellfire.mpq, each with every file the pictures and the card's drawing need.
//   made_up_game FOLDER
#include <iostream>

#include "support/test_box_art.h"
#include "support/test_game.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: made_up_game FOLDER\n";
    return 2;
  }
  try {
    const std::string folder = argv[1];
    for (const auto& [name, seed] : {std::pair{"/DIABDAT.MPQ", 1}, std::pair{"/hellfire.mpq", 2}}) {
      std::vector<TestArchiveFile> files = kelvorn::FullGame(seed);
      for (TestArchiveFile& art : box_art::BoxArtFiles()) files.push_back(std::move(art));
      WriteTestArchive(folder + name, files);
    }
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
