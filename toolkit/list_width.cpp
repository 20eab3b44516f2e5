#include "toolkit/list_width.h"

#include <QAbstractItemView>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>

namespace toolkit {

void WidenListToEntries(QComboBox& box) {
  QAbstractItemView* list = box.view();
  QWidget* popup = list->parentWidget();
  const QMargins margins = popup->layout()->contentsMargins();
  const int popupBorders = popup->width() - popup->contentsRect().width() + margins.left() + margins.right();
  int width = popupBorders + 2 * list->frameWidth() + list->sizeHintForColumn(0);
  if (box.count() > box.maxVisibleItems()) width += list->verticalScrollBar()->sizeHint().width();
  // Qt opens the list no narrower than the box and moves it back onto the screen where it would
  // stick out; the screen's width is the limit.
  popup->setMinimumWidth(std::min(width, box.screen()->availableGeometry().width()));
}

}  // namespace toolkit
