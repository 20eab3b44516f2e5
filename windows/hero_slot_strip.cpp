/*
 * Draws one row of slots and reports clicks on the filled ones. An entry carries both its box,
 * which places it, and its item index, which chosen_ and the click handler use. Show drops the
 * choice, so a caller that wants one calls Choose afterwards.
 */
#include "windows/hero_slot_strip.h"

#include <QMouseEvent>
#include <QPainter>

using namespace hero_strip_look;

HeroSlotStrip::HeroSlotStrip(QWidget* parent, int left, int top) : QWidget(parent) {
  setGeometry(left, top, hero_strip_look::width, hero_strip_look::height);
}

void HeroSlotStrip::Show(std::vector<Shown> items) {
  items_ = std::move(items);
  chosen_ = -1;
  update();
}

void HeroSlotStrip::Choose(int item) {
  chosen_ = item;
  update();
}

// Box 6 starts at 1 + 6 * 37 = 223; box 7, the first of the belt, at 1 + 7 * 37 + 12 = 272.
QRect HeroSlotStrip::BoxRect(int box) {
  const int left = gap + box * (boxSize + gap) + (box >= bodyBoxes ? beltGap : 0);
  return {left, gap, boxSize, boxSize};
}

void HeroSlotStrip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  for (int box = 0; box < bodyBoxes + beltBoxes; ++box) painter.fillRect(BoxRect(box), QColor(12, 10, 8));
  for (const Shown& item : items_) {
    const QRect box = BoxRect(item.box);
    painter.fillRect(box, QColor(30, 30, 60));
    if (!item.picture.isNull()) {
      // Fitted into 32 x 32 pixels, smaller pictures enlarged too: 28 x 56 becomes 16 x 32.
      const QImage fitted = item.picture.scaled(box.size() - QSize(4, 4), Qt::KeepAspectRatio);
      painter.drawImage(box.center() - QPoint(fitted.width() / 2, fitted.height() / 2), fitted);
    }
    if (item.item == chosen_) {
      painter.setPen(QPen(QColor(255, 215, 0), 2));
      painter.drawRect(box.adjusted(1, 1, -1, -1));
    }
  }
}

void HeroSlotStrip::mousePressEvent(QMouseEvent* event) {
  for (const Shown& item : items_) {
    if (!BoxRect(item.box).contains(event->position().toPoint())) continue;
    Choose(item.item);
    if (onChoose_) onChoose_(item.item);
    return;
  }
}
