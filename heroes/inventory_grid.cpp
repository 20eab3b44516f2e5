/*
 * Checks the item numbers a save's grid holds, finds room for an item, and marks or clears its
 * cells. ItemCells is the strict reader: it gathers the cells of all items in one pass, then
 * rebuilds the rectangle each item should fill and compares the two. To place an item,
 * FirstFreePlace gives a bottom-left cell, RectangleAt turns it into cells and MarkItem writes
 * them. MarkItem and ClearItem change the grid alone, so the caller has to keep the item list in
 * step.
 */
#include "heroes/inventory_grid.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "heroes/save_refusals.h"

namespace kelvorn {

namespace {

std::string CellText(std::size_t cell) {
  return "column " + std::to_string(cell % GridColumns + 1) + ", row " + std::to_string(cell / GridColumns + 1);
}

UserError TooManyItems(long long count) {
  return BadInventory("it counts " + std::to_string(count) + " items, and the game holds " +
                      std::to_string(InventoryCount));
}

}  // namespace

// Takes the leftmost column and the lowest row separately, so for cells that form no rectangle the
// result need not be one of them. The list must not be empty: the start values alone would give
// 10, which is a real cell.
std::size_t BottomLeftCell(const std::vector<std::size_t>& cells) {
  std::size_t column = GridColumns, row = 0;
  for (const std::size_t cell : cells) {
    column = std::min(column, cell % GridColumns);
    row = std::max(row, cell / GridColumns);
  }
  return row * GridColumns + column;
}

std::size_t CheckedCount(std::int32_t count) {
  // The sign is tested before the cast, which would turn a negative count into a huge one.
  if (count < 0 || static_cast<std::size_t>(count) > InventoryCount) throw TooManyItems(count);
  return static_cast<std::size_t>(count);
}

std::vector<std::vector<std::size_t>> ItemCells(const InventoryGrid& grid, std::size_t count) {
  if (count > InventoryCount) throw TooManyItems(static_cast<long long>(count));
  std::vector<std::vector<std::size_t>> cells(count);
  // grid.size() is no cell's number and stands for "not drawn yet".
  std::vector<std::size_t> drawnAt(count, grid.size());
  for (std::size_t cell = 0; cell < grid.size(); ++cell) {
    if (grid[cell] == 0) continue;
    const auto number = static_cast<std::size_t>(std::abs(grid[cell]));
    if (number > count) {
      throw BadInventory("the cell at " + CellText(cell) + " names item " + std::to_string(number) + " of " +
                         std::to_string(count));
    }
    // Cells come in rising order, the order RectangleAt builds, so the two lists can be compared
    // directly further down.
    cells[number - 1].push_back(cell);
    if (grid[cell] > 0) {
      if (drawnAt[number - 1] != grid.size()) throw BadInventory("item " + std::to_string(number) + " is drawn twice");
      drawnAt[number - 1] = cell;
    }
  }
  for (std::size_t item = 0; item < count; ++item) {
    const std::string name = "item " + std::to_string(item + 1);
    // Must come before BottomLeftCell: an item with a drawn cell has at least one cell in its
    // list.
    if (drawnAt[item] == grid.size()) throw BadInventory(name + " has no cell it is drawn at");
    const std::size_t bottomLeft = BottomLeftCell(cells[item]);
    const std::size_t left = bottomLeft % GridColumns, bottom = bottomLeft / GridColumns;
    std::size_t right = left, top = bottom;
    for (const std::size_t cell : cells[item]) {
      right = std::max(right, cell % GridColumns);
      top = std::min(top, cell / GridColumns);
    }
    // Item 2 with -2 in cell 3 and +2 in cell 13 has its bottom-left at 13 and measures 1 x 2; the
    // rectangle is 3, 13, the same as its cells. A cell taken by another item would be missing
    // from the list and make them differ.
    const std::optional<std::vector<std::size_t>> rectangle =
        RectangleAt(bottomLeft, {right - left + 1, bottom - top + 1});
    if (drawnAt[item] != bottomLeft || !rectangle || *rectangle != cells[item]) {
      throw BadInventory("the cells of " + name +
                         " overlap another item's or are no rectangle drawn from its bottom-left");
    }
  }
  return cells;
}

std::optional<std::vector<std::size_t>> RectangleAt(std::size_t bottomLeft, CellSize size) {
  const std::size_t left = bottomLeft % GridColumns, bottom = bottomLeft / GridColumns;
  // The height is tested here because bottom + 1 - size.height below would wrap below zero. The
  // bottom row itself is taken as given, so `bottomLeft` must be a cell of the grid.
  if (size.width == 0 || size.height == 0 || left + size.width > GridColumns || size.height > bottom + 1) {
    return std::nullopt;
  }
  std::vector<std::size_t> cells;
  for (std::size_t row = bottom + 1 - size.height; row <= bottom; ++row) {
    for (std::size_t column = left; column < left + size.width; ++column) cells.push_back(row * GridColumns + column);
  }
  return cells;
}

bool AllFree(const InventoryGrid& grid, const std::vector<std::size_t>& cells) {
  return std::all_of(cells.begin(), cells.end(), [&grid](std::size_t cell) { return grid[cell] == 0; });
}

std::optional<std::size_t> FirstFreePlace(const InventoryGrid& grid, CellSize size) {
  for (std::size_t column = 0; column < GridColumns; ++column) {
    for (std::size_t top = 0; top < GridRows; ++top) {
      const std::size_t bottomLeft = (top + size.height - 1) * GridColumns + column;
      // RectangleAt does not test for rows below the grid, so this must come before it, or AllFree
      // would read past the end. With height 3 the tops 0 and 1 are tried, and 2 + 3 > 4 ends the
      // column.
      if (top + size.height > GridRows) break;
      const std::optional<std::vector<std::size_t>> cells = RectangleAt(bottomLeft, size);
      if (cells && AllFree(grid, *cells)) return bottomLeft;
    }
  }
  return std::nullopt;
}

void MarkItem(InventoryGrid& grid, const std::vector<std::size_t>& cells, std::size_t listIndex) {
  // A list of at most 40 items keeps the number within a signed byte. What the cells held before
  // is overwritten unasked, so test them with AllFree first.
  const auto number = static_cast<std::int8_t>(listIndex + 1);
  const std::size_t bottomLeft = BottomLeftCell(cells);
  for (const std::size_t cell : cells) grid[cell] = cell == bottomLeft ? number : static_cast<std::int8_t>(-number);
}

// Matches both signs, so the drawn cell goes with the others. The other items keep their numbers,
// even if the list closes up behind the removed one.
void ClearItem(InventoryGrid& grid, std::size_t listIndex) {
  for (std::int8_t& cell : grid) {
    if (static_cast<std::size_t>(std::abs(cell)) == listIndex + 1) cell = 0;
  }
}

}  // namespace kelvorn
