/*
 * Sets up a click-through frame and paints a double-edged panel.
 */
#include "toolkit/frames.h"

#include <QPainter>
#include <qdrawutil.h>

namespace toolkit {

Bevel::Bevel(QWidget* parent, int left, int top, int width, int height) : QFrame(parent) {
  setFrameStyle(QFrame::Box | QFrame::Sunken);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(left, top, width, height);
  // Puts the frame beneath the siblings that already exist; Qt stacks later ones above it anyway.
  lower();
}

Panel::Panel(QWidget* parent, int left, int top, int width, int height) : QWidget(parent) {
  setGeometry(left, top, width, height);
}

void Panel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect outer = rect();
  qDrawShadePanel(&painter, outer, palette(), false, 1);
  // One pixel further in on each side, so the sunken edge lies just inside the raised one.
  qDrawShadePanel(&painter, outer.adjusted(1, 1, -1, -1), palette(), true, 1);
}

}  // namespace toolkit
