#include "toolkit/spin_box.h"

#include <QSignalBlocker>
#include <QWheelEvent>

namespace toolkit {

SpinBox::SpinBox(QWidget* parent, int left, int top, int width, int height) : QSpinBox(parent) {
  setGeometry(left, top, width, height);
  // Qt's default takes the focus, and the number, on a wheel turn over the box while scrolling past.
  setFocusPolicy(Qt::StrongFocus);
  // Code changes the box with its signals blocked, so this is the user's change.
  connect(this, &QSpinBox::valueChanged, this, [this](int) { RunGuarded(onChange_); });
}

void SpinBox::SetRange(int least, int most, int value) {
  const QSignalBlocker quiet(this);
  setRange(least, most);
  setValue(value);
}

void SpinBox::SetValue(int value) {
  const QSignalBlocker quiet(this);
  setValue(value);
}

void SpinBox::wheelEvent(QWheelEvent* event) {
  if (!hasFocus()) {
    event->ignore();
    return;
  }
  QSpinBox::wheelEvent(event);
}

}  // namespace toolkit
