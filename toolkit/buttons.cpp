#include "toolkit/buttons.h"

#include <QKeyEvent>
#include <QShortcutEvent>
#include <algorithm>
#include <vector>

#include "toolkit/code_page.h"

namespace toolkit {

Button::Button(QWidget* parent, int left, int top, int width, const std::string& caption, int height)
    : QPushButton(parent) {
  // Enter belongs to the focused button alone (see Form), so no button may look like the default.
  setAutoDefault(false);
  setGeometry(left, top, width, height);
  SetCaption(caption);
  connect(this, &QPushButton::clicked, this, [this] { RunGuarded(onClick_); });
}

void Button::SetCaption(const std::string& caption) { setText(ToDisplay(caption, CodePage::Western1252)); }

bool Button::event(QEvent* event) {
  // Qt clicks for an accelerator only after showing the button pressed for a moment; the handler is
  // meant to run at once, as for a mouse click.
  if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
    click();
    return true;
  }
  return QPushButton::event(event);
}

void Button::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    click();
  } else {
    QPushButton::keyPressEvent(event);
  }
}

RadioButton::RadioButton(QWidget* parent, int left, int top, int width, const std::string& caption, int height)
    : QRadioButton(QString(ToDisplay(caption, CodePage::Western1252)), parent) {
  setGeometry(left, top, width, height);
  connect(this, &QRadioButton::toggled, this, [this](bool checked) {
    MoveTabStopToSelection();
    if (checked && !checkingByCode_) RunGuarded(onClick_);
  });
  MoveTabStopToSelection();
}

void RadioButton::SetChecked(bool checked) {
  if (checked == isChecked()) return;
  if (checked) {
    // The handler runs here rather than from the signal, so that an exception reaches the caller;
    // others who follow the signal still hear of the change.
    checkingByCode_ = true;
    setChecked(true);
    checkingByCode_ = false;
    if (onClick_) onClick_();
  } else {
    // Qt refuses to clear the selected button of a group while the group is exclusive.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
  }
}

void RadioButton::focusInEvent(QFocusEvent* event) {
  // Qt makes the focused button the group's only Tab stop, selected or not.
  QRadioButton::focusInEvent(event);
  MoveTabStopToSelection();
}

void RadioButton::MoveTabStopToSelection() const {
  if (!parentWidget()) return;
  std::vector<RadioButton*> group;
  for (QObject* sibling : parentWidget()->children()) {
    if (auto* button = dynamic_cast<RadioButton*>(sibling)) group.push_back(button);
  }
  const auto selected = std::find_if(group.begin(), group.end(), [](const RadioButton* b) { return b->Checked(); });
  const RadioButton* stop = selected != group.end() ? *selected : group.front();
  for (RadioButton* button : group) button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

CheckBox::CheckBox(QWidget* parent, int left, int top, int width, const std::string& caption, int height)
    : QCheckBox(QString(ToDisplay(caption, CodePage::Western1252)), parent) {
  setGeometry(left, top, width, height);
}

}  // namespace toolkit
