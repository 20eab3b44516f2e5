#pragma once
// A game's table as the game numbers it: the row with index i at place i.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kelvorn {

// `indexOf` gives a row's index, or none for a row to leave out (one of the other game's). The
// tables are the program's own, so indexes that leave a gap or come twice are its fault
// (std::logic_error, naming the table).
template <typename Row, typename IndexOf>
std::vector<Row> RowsByIndex(const std::vector<Row>& rows, IndexOf indexOf, std::string_view table) {
  std::vector<std::optional<Row>> placed;
  for (const Row& row : rows) {
    const std::optional<std::int32_t> index = indexOf(row);
    if (!index) continue;
    if (*index < 0) throw std::logic_error(std::string(table) + ": negative index " + std::to_string(*index));
    const auto place = static_cast<std::size_t>(*index);
    if (placed.size() <= place) placed.resize(place + 1);
    if (placed[place]) throw std::logic_error(std::string(table) + ": index " + std::to_string(place) + " twice");
    placed[place] = row;
  }
  std::vector<Row> byIndex;
  byIndex.reserve(placed.size());
  for (std::size_t place = 0; place < placed.size(); ++place) {
    if (!placed[place]) throw std::logic_error(std::string(table) + ": no row for index " + std::to_string(place));
    byIndex.push_back(*placed[place]);
  }
  return byIndex;
}

// The row at an index, or none past the table.
template <typename Row>
const Row* RowAt(const std::vector<Row>& rows, std::int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) return nullptr;
  return &rows[static_cast<std::size_t>(index)];
}

}  // namespace kelvorn
