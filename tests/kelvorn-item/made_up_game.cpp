// Writes the archives of a made-up game into a folder, for runs of kelvorn-item outside the tests:
// DIABDAT.MPQ and hellfire.mpq, each with every file the pictures need.
//   made_up_game FOLDER
#include <iostream>

#include "support/test_game.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: made_up_game FOLDER\n";
    return 2;
  }
  try {
    const std::string folder = argv[1];
    WriteTestArchive(folder + "/DIABDAT.MPQ", kelvorn::FullGame(1));
    WriteTestArchive(folder + "/hellfire.mpq", kelvorn::FullGame(2));
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
