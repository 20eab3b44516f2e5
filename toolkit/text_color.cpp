/*
 * Changes only the control's foreground role in a copy of its palette, keeping other colours.
 */
#include "toolkit/text_color.h"

#include <QPalette>
#include <QWidget>

namespace toolkit {

void SetTextColor(QWidget& control, const QColor& color) {
  QPalette colored = control.palette();
  colored.setColor(control.foregroundRole(), color);
  control.setPalette(colored);
}

}  // namespace toolkit
