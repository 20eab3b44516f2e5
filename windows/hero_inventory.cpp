/*
 * Draws the hero's items on a fixed grid and turns clicks into item indexes. Painting and clicking
 * both go through CellRect, so what is drawn and what can be clicked agree. chosen_ is an index
 * into items_, and -1 matches none.
 */
#include "windows/hero_inventory.h"

#include <QMouseEvent>
#include <QPainter>

using namespace hero_inventory_look;

HeroInventory::HeroInventory(QWidget* parent, int left, int top) : QWidget(parent) {
  setGeometry(left, top, hero_inventory_look::width, hero_inventory_look::height);
}

void HeroInventory::Show(std::vector<Shown> items, int chosen) {
  items_ = std::move(items);
  chosen_ = chosen;
  update();
}

void HeroInventory::Choose(int item) {
  chosen_ = item;
  update();
}

// Cell 23 is column 3, row 2, so its corner lies at 1 + 3 * 29 = 88 across and 1 + 2 * 29 = 59
// down.
QRect HeroInventory::CellRect(std::size_t cell) {
  const int column = static_cast<int>(cell % 10), row = static_cast<int>(cell / 10);
  return {gap + column * (cellSize + gap), gap + row * (cellSize + gap), cellSize, cellSize};
}

void HeroInventory::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(40, 36, 30));
  for (std::size_t cell = 0; cell < 40; ++cell) painter.fillRect(CellRect(cell), QColor(12, 10, 8));
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const Shown& item = items_[i];
    // front() below needs at least one cell.
    if (item.cells.empty()) continue;
    QRect covered = CellRect(item.cells.front());
    // The bounding rectangle also takes in the gaps between the item's cells.
    for (const std::size_t cell : item.cells) covered = covered.united(CellRect(cell));
    painter.fillRect(covered, QColor(30, 30, 60));
    if (!item.picture.isNull()) {
      const QRect target(covered.center() - QPoint(item.picture.width() / 2, item.picture.height() / 2),
                         item.picture.size());
      painter.drawImage(target, item.picture);
    }
    if (static_cast<int>(i) == chosen_) {
      painter.setPen(QPen(QColor(255, 215, 0), 2));
      painter.drawRect(covered.adjusted(1, 1, -1, -1));
    }
  }
}

void HeroInventory::mousePressEvent(QMouseEvent* event) {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    for (const std::size_t cell : items_[i].cells) {
      if (!CellRect(cell).contains(event->position().toPoint())) continue;
      // Chosen before the handler runs, so that the handler sees the new choice. Returning
      // straight after it also lets the handler replace items_ through Show.
      Choose(static_cast<int>(i));
      if (onChoose_) onChoose_(static_cast<int>(i));
      return;
    }
  }
}
