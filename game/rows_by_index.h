#pragma once
// A game's table as the game numbers it: the row with index i at place i.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace kelvorn {

// Whether the indexes that `indexOf` gives the rows (none for a row to leave out, one of the other
// game's) are 0, 1, 2, ... each once. Each reader holds its generated table to it with a
// static_assert, so that a gap or a double stops the build.
template <typename Row, std::size_t count, typename IndexOf>
constexpr bool EachIndexOnce(const Row (&rows)[count], IndexOf indexOf) {
  // One pass, so that the compilers' limits on constant evaluation hold for the largest table.
  std::array<std::size_t, count> times{};
  std::size_t indexed = 0;
  for (const Row& row : rows) {
    const std::optional<std::int32_t> index = indexOf(row);
    if (!index) continue;
    if (*index < 0 || static_cast<std::size_t>(*index) >= count) return false;
    ++times[static_cast<std::size_t>(*index)];
    ++indexed;
  }
  for (std::size_t index = 0; index < count; ++index) {
    if (times[index] != (index < indexed ? 1u : 0u)) return false;
  }
  return true;
}

// The rows placed by their indexes, which EachIndexOnce holds to 0, 1, 2, ... each once.
template <typename Row, typename IndexOf>
std::vector<Row> RowsByIndex(const std::vector<Row>& rows, IndexOf indexOf) {
  std::vector<std::optional<Row>> placed;
  for (const Row& row : rows) {
    const std::optional<std::int32_t> index = indexOf(row);
    if (!index) continue;
    const auto place = static_cast<std::size_t>(*index);
    if (placed.size() <= place) placed.resize(place + 1);
    placed[place] = row;
  }
  std::vector<Row> byIndex;
  byIndex.reserve(placed.size());
  for (const std::optional<Row>& row : placed) byIndex.push_back(*row);
  return byIndex;
}

// The row at an index, or none past the table.
template <typename Row>
const Row* RowAt(const std::vector<Row>& rows, std::int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) return nullptr;
  return &rows[static_cast<std::size_t>(index)];
}

}  // namespace kelvorn
