#pragma once
// The hero's inventory: a dense list of items and a 10 x 4 grid of signed bytes, cell = row * 10 +
// column with row 0 at the top. An item's rectangle holds +n in its bottom-left cell and -n in its
// other cells, n being its place in the list plus 1; an empty cell holds 0.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/hero_layouts.h"

namespace kelvorn {

using InventoryGrid = std::array<std::int8_t, GridColumns * GridRows>;

struct CellSize {
  std::size_t width, height;
};

// A count of items as a file holds it; throws BadInventory for one below 0 or past the list's 40.
std::size_t CheckedCount(std::int32_t count);

// The cells of each of the `count` items of the list, in the grid's order. Throws BadInventory
// (save_refusals.h) for a count past the list's 40, a cell that names no item of the list, and an
// item with no bottom-left cell, two of them, or cells that are not its rectangle.
std::vector<std::vector<std::size_t>> ItemCells(const InventoryGrid& grid, std::size_t count);

// The cells of a rectangle of that size whose bottom-left cell is `bottomLeft`; none where it
// leaves the grid.
std::optional<std::vector<std::size_t>> RectangleAt(std::size_t bottomLeft, CellSize size);
bool AllFree(const InventoryGrid& grid, const std::vector<std::size_t>& cells);
// The bottom-left cell of the first free rectangle of that size, trying each column from the left
// and in it each row from the top; none where there is no room.
std::optional<std::size_t> FirstFreePlace(const InventoryGrid& grid, CellSize size);
// The bottom-left cell of an item's cells, where the game draws it.
std::size_t BottomLeftCell(const std::vector<std::size_t>& cells);
// Marks the cells of the item at `listIndex`: +n at its bottom-left cell, -n at the others.
void MarkItem(InventoryGrid& grid, const std::vector<std::size_t>& cells, std::size_t listIndex);
// Clears every cell of the item at `listIndex`.
void ClearItem(InventoryGrid& grid, std::size_t listIndex);

}  // namespace kelvorn
