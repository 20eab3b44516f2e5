#pragma once
// A hero's body slots and belt as one row of boxes: the seven body slots in the game's order, then
// the eight belt slots, each with its item's picture fitted into it, the chosen one framed. A click
// on a box with an item chooses it.

#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace hero_strip_look {

constexpr int boxSize = 36;
constexpr int gap = 1;
constexpr int beltGap = 12;  // between the body slots and the belt
constexpr int bodyBoxes = 7;
constexpr int beltBoxes = 8;
constexpr int width = (bodyBoxes + beltBoxes) * (boxSize + gap) + beltGap + gap;
constexpr int height = boxSize + 2 * gap;

}  // namespace hero_strip_look

class HeroSlotStrip : public QWidget {
 public:
  HeroSlotStrip(QWidget* parent, int left, int top);

  struct Shown {
    int box;         // 0..6 the body slots, 7..14 the belt
    int item;        // its index in the window's list of the hero's items
    QImage picture;  // null where the game files give none
  };
  void Show(std::vector<Shown> items);
  void Choose(int item);
  void SetOnChoose(std::function<void(int)> handler) { onChoose_ = std::move(handler); }
  static QRect BoxRect(int box);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  std::vector<Shown> items_;
  int chosen_ = -1;
  std::function<void(int)> onChoose_;
};
