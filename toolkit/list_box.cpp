#include "toolkit/list_box.h"

#include <QSignalBlocker>

#include "toolkit/code_page.h"

namespace toolkit {

ListBox::ListBox(QWidget* parent, int left, int top, int width, int height) : QListWidget(parent) {
  setGeometry(left, top, width, height);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
  // Code changes the list with its signals blocked, so this is the user's choice.
  connect(this, &QListWidget::currentRowChanged, this, [this](int) { RunGuarded(onChange_); });
}

void ListBox::SetItems(const std::vector<std::string>& items) {
  const QSignalBlocker quiet(this);
  clear();
  QStringList texts;
  for (const std::string& item : items) texts << ToDisplay(item, CodePage::Western1252);
  addItems(texts);
  setCurrentRow(-1);
}

std::string ListBox::ItemText(int index) const {
  const QListWidgetItem* entry = item(index);
  return entry ? FromDisplay(entry->text(), CodePage::Western1252) : std::string();
}

void ListBox::SetItemIndex(int index) {
  const QSignalBlocker quiet(this);
  setCurrentRow(index);
  if (QListWidgetItem* entry = item(index)) scrollToItem(entry);
}

void ListBox::focusInEvent(QFocusEvent* event) {
  // Qt makes the first entry current when a list without one takes the focus by the keyboard: the
  // user has chosen nothing yet.
  if (currentRow() != -1) {
    QListWidget::focusInEvent(event);
    return;
  }
  const QSignalBlocker quiet(this);
  QListWidget::focusInEvent(event);
  setCurrentRow(-1);
}

}  // namespace toolkit
