// FOR TESTS ONLY, until the lead wires GraphicPlaceOf to the game/ library's table: the place of
// each Graphic, read from the catalogue facts' item_graphic_sizes.tsv (path given by the build as
// KELVORN_GRAPHIC_SIZES_TSV). Delete this file, and its lines in tests/pictures/CMakeLists.txt and
// bench/CMakeLists.txt, when the library defines the function.

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "pictures/graphic_place.h"

namespace kelvorn {

namespace {

std::vector<GraphicPlace> ReadPlaces() {
  std::ifstream table(KELVORN_GRAPHIC_SIZES_TSV);
  if (!table) throw std::runtime_error("cannot read " KELVORN_GRAPHIC_SIZES_TSV);
  std::string line;
  std::getline(table, line);
  if (line.rfind("curs\tframe\tfile\tfile_frame\twidth_px\theight_px\t", 0) != 0) {
    throw std::runtime_error("unexpected columns in " KELVORN_GRAPHIC_SIZES_TSV);
  }
  std::vector<GraphicPlace> places;
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    int curs = 0;
    int frame = 0;
    std::string file;
    GraphicPlace place{};
    fields >> curs >> frame >> file >> place.frameInFile >> place.width >> place.height;
    if (!fields || curs != static_cast<int>(places.size()) || (file != "objcurs.cel" && file != "objcurs2.cel")) {
      throw std::runtime_error("unexpected row in " KELVORN_GRAPHIC_SIZES_TSV ": " + line);
    }
    place.file = file == "objcurs2.cel" ? CelFile::Objcurs2 : CelFile::Objcurs;
    places.push_back(place);
  }
  return places;
}

}  // namespace

std::optional<GraphicPlace> GraphicPlaceOf(std::int32_t graphic) {
  static const std::vector<GraphicPlace> places = ReadPlaces();
  if (graphic < 0 || static_cast<std::size_t>(graphic) >= places.size()) return std::nullopt;
  return places[static_cast<std::size_t>(graphic)];
}

}  // namespace kelvorn
