#include "toolkit/choice_box.h"

#include <QSignalBlocker>
#include <QWheelEvent>

#include "toolkit/accessible_roles.h"
#include "toolkit/code_page.h"
#include "toolkit/list_width.h"

namespace toolkit {

ChoiceBox::ChoiceBox(QWidget* parent, int left, int top, int width, int height) : QComboBox(parent) {
  UseOurAccessibleRoles();
  setEditable(false);
  // Qt's default also takes the focus on a wheel turn, so turning the wheel to scroll past a box
  // would change it.
  setFocusPolicy(Qt::StrongFocus);
  setGeometry(left, top, width, height);
  // Only a choice of another entry is a change; code changes the box with its signals blocked.
  connect(this, &QComboBox::currentIndexChanged, this, [this](int) { RunGuarded(onChange_); });
}

void ChoiceBox::SetItems(const std::vector<std::string>& items) {
  const QSignalBlocker quiet(this);
  clear();
  QStringList texts;
  for (const std::string& item : items) texts << ToDisplay(item, CodePage::Western1252);
  addItems(texts);
  setCurrentIndex(items.empty() ? -1 : 0);
}

std::string ChoiceBox::ItemText(int index) const { return FromDisplay(itemText(index), CodePage::Western1252); }

void ChoiceBox::SetItemIndex(int index) {
  const QSignalBlocker quiet(this);
  setCurrentIndex(index);
}

void ChoiceBox::showPopup() {
  WidenListToEntries(*this);
  QComboBox::showPopup();
}

void ChoiceBox::wheelEvent(QWheelEvent* event) {
  // A box without the focus leaves the wheel to the window, as desktop boxes do.
  if (!hasFocus()) {
    event->ignore();
    return;
  }
  QComboBox::wheelEvent(event);
}

}  // namespace toolkit
