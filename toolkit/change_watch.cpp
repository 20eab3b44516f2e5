#include "toolkit/change_watch.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

namespace toolkit {

ChangeWatch::ChangeWatch(QObject* parent, Handler onChange) : QObject(parent), onChange_(std::move(onChange)) {
  pending_.setSingleShot(true);
  pending_.setInterval(0);
  connect(&pending_, &QTimer::timeout, this, [this] { RunGuarded(onChange_); });
}

void ChangeWatch::WatchControlsOf(QWidget& window) {
  const auto request = [this] { Request(); };
  // Windows the window owns are among its children, with controls of their own.
  const auto inWindow = [&window](const QWidget* control) { return control->window() == &window; };
  // A combo box's own text field is one of its children; its combo box reports its changes.
  for (QLineEdit* edit : window.findChildren<QLineEdit*>()) {
    if (inWindow(edit) && !qobject_cast<QComboBox*>(edit->parent())) {
      connect(edit, &QLineEdit::textChanged, this, request);
    }
  }
  for (QComboBox* combo : window.findChildren<QComboBox*>()) {
    if (inWindow(combo)) connect(combo, &QComboBox::editTextChanged, this, request);
  }
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (inWindow(button) && button->isCheckable()) connect(button, &QAbstractButton::toggled, this, request);
  }
}

void ChangeWatch::WatchClosingOf(QWidget& window) { window.installEventFilter(this); }

void ChangeWatch::Request() {
  if (!pending_.isActive()) pending_.start();
}

bool ChangeWatch::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Hide) Request();
  return QObject::eventFilter(watched, event);
}

}  // namespace toolkit
