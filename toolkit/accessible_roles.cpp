#include "toolkit/accessible_roles.h"

#include <QAccessibleWidget>
#include <QComboBox>

namespace toolkit {
namespace {

class NamedList : public QAccessibleWidget {
 public:
  explicit NamedList(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

  QString text(QAccessible::Text kind) const override {
    // QAccessibleWidget names the control by its accessible name, else by the label it is the buddy of.
    if (kind == QAccessible::Value) return Box()->currentText();
    return QAccessibleWidget::text(kind);
  }
  // The editable box within is the list itself to a reader, and the open list is a window of its own.
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = Box()->isEditable();
    state.expandable = true;
    return state;
  }
  QStringList actionNames() const override { return QStringList{showMenuAction()} + QAccessibleWidget::actionNames(); }
  void doAction(const QString& action) override {
    if (action == showMenuAction()) {
      Box()->showPopup();
    } else {
      QAccessibleWidget::doAction(action);
    }
  }

 private:
  QComboBox* Box() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* OurInterface(const QString& className, QObject* object) {
  if (className == QLatin1String("toolkit::ComboBox") || className == QLatin1String("toolkit::ChoiceBox")) {
    return new NamedList(static_cast<QComboBox*>(object));
  }
  if (className == QLatin1String("toolkit::Form")) {
    auto* window = static_cast<QWidget*>(object);
    return new QAccessibleWidget(window,
                                 window->windowType() == Qt::Window ? QAccessible::Window : QAccessible::Dialog);
  }
  return nullptr;
}

}  // namespace

void UseOurAccessibleRoles() {
  static const bool installed = [] {
    QAccessible::installFactory(OurInterface);
    return true;
  }();
  static_cast<void>(installed);
}

}  // namespace toolkit
