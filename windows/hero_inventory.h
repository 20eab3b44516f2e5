#pragma once
// A hero's inventory as the game draws it: 10 x 4 cells of 28 pixels, each item's picture on the
// cells it covers, the chosen item framed. A click on an item's cell chooses it.

#include <QImage>
#include <QWidget>

#include <functional>
#include <vector>

namespace hero_inventory_look {

constexpr int cellSize = 28;
constexpr int gap = 1;  // between the cells, as the game's grid has its lines
constexpr int width = 10 * (cellSize + gap) + gap;
constexpr int height = 4 * (cellSize + gap) + gap;

}  // namespace hero_inventory_look

class HeroInventory : public QWidget {
 public:
  HeroInventory(QWidget* parent, int left, int top);

  struct Shown {
    std::vector<std::size_t> cells;  // in the game's grid: row * 10 + column
    QImage picture;                  // null where the game files give none
  };
  // The items, by their index in the window's list of the hero's items; -1 chooses none.
  void Show(std::vector<Shown> items, int chosen);
  void Choose(int item);
  int Chosen() const { return chosen_; }
  // Runs with the item's index when the user clicks one of its cells.
  void SetOnChoose(std::function<void(int)> handler) { onChoose_ = std::move(handler); }
  // The rectangle of a cell, for tests and for drawing.
  static QRect CellRect(std::size_t cell);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  std::vector<Shown> items_;
  int chosen_ = -1;
  std::function<void(int)> onChoose_;
};
