#include "windows/inventory_picture.h"

#include <QPainter>

namespace {

// Chosen by eye, as the card's other colours are: the game draws its cells from its own pictures,
// dark slots with a lighter rim, on the near-black of its panels.
const QColor cellGround(0x26, 0x22, 0x1C);
const QColor cellLine(0x45, 0x3E, 0x33);

}  // namespace

InventoryPicture::InventoryPicture(QWidget* parent, int left, int top, int width) : QWidget(parent) {
  setGeometry(left, top, width, inventory_look::height);
}

void InventoryPicture::Show(QSize size, const QImage& picture) {
  size_ = size;
  picture_ = picture;
  update();
}

void InventoryPicture::ShowNothing() { Show(QSize(), QImage()); }

QRect InventoryPicture::Cells() const {
  if (size_.isEmpty()) return QRect();
  return QRect(QPoint((width() - size_.width()) / 2, (height() - size_.height()) / 2), size_);
}

void InventoryPicture::paintEvent(QPaintEvent*) {
  const QRect cells = Cells();
  if (cells.isEmpty()) return;
  QPainter painter(this);
  painter.fillRect(cells, cellGround);
  painter.setPen(cellLine);
  // The rim just outside the cells, and the lines between them, which the picture covers where it
  // is opaque.
  painter.drawRect(cells.adjusted(-1, -1, 0, 0));
  for (int x = cells.left() + inventory_look::cellSize; x < cells.right(); x += inventory_look::cellSize) {
    painter.drawLine(x, cells.top(), x, cells.bottom());
  }
  for (int y = cells.top() + inventory_look::cellSize; y < cells.bottom(); y += inventory_look::cellSize) {
    painter.drawLine(cells.left(), y, cells.right(), y);
  }
  if (!picture_.isNull()) painter.drawImage(cells.topLeft(), picture_);
}
