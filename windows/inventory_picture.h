#pragma once
// An item's picture as the game's inventory shows it: on the cells it covers, 1x1 to 2x3 cells of
// 28 pixels, one of the picture's pixels to one of ours, centred in the control.

#include <QImage>
#include <QSize>
#include <QWidget>

namespace inventory_look {

constexpr int cellSize = 28;
// Room for the tallest items, three cells high, with the space the card's boxes keep at their top
// and bottom.
constexpr int height = 3 * cellSize + 2 * 6;

}  // namespace inventory_look

class InventoryPicture : public QWidget {
 public:
  InventoryPicture(QWidget* parent, int left, int top, int width);

  // The cells of an item of `size` pixels, with the picture on them; a null picture leaves them
  // bare, as for an item whose picture the game files do not give.
  void Show(QSize size, const QImage& picture);
  // Neither cells nor a picture: there is no item, or no Graphic.
  void ShowNothing();

  const QImage& Picture() const { return picture_; }
  // Where the cells lie, in the control's coordinates; empty when none are shown.
  QRect Cells() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QSize size_;
  QImage picture_;
};
