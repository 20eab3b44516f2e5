/*
 * Recolours a widget through a changed copy of its palette, so its other colour roles stay as they
 * were.
 */
#include "toolkit/colors.h"

#include <QPalette>
#include <QWidget>

namespace toolkit {

void SetTextColor(QWidget& control, const QColor& color) {
  QPalette colored = control.palette();
  colored.setColor(control.foregroundRole(), color);
  control.setPalette(colored);
}

void SetBackgroundColor(QWidget& control, const QColor& color) {
  QPalette colored = control.palette();
  colored.setColor(control.backgroundRole(), color);
  control.setPalette(colored);
  // Without this, Qt leaves a plain child widget's background unpainted.
  control.setAutoFillBackground(true);
}

}  // namespace toolkit
