/*
 * Turns a list of controls and positions into one chain and hands it to Qt pair by pair. Positions
 * are compared only among controls with the same parent, so each panel can count from 0.
 */
#include "toolkit/tab_order.h"

#include <algorithm>

namespace toolkit {
namespace {

bool Listed(const std::vector<TabPosition>& positions, const QWidget* widget) {
  return std::any_of(positions.begin(), positions.end(),
                     [widget](const TabPosition& position) { return position.first == widget; });
}

// The controls of `container` by position, each followed by the controls it contains.
void AppendInOrder(const std::vector<TabPosition>& positions, const QWidget* container, std::vector<QWidget*>& order) {
  std::vector<TabPosition> children;
  std::copy_if(positions.begin(), positions.end(), std::back_inserter(children),
               [container](const TabPosition& position) { return position.first->parentWidget() == container; });
  std::stable_sort(children.begin(), children.end(),
                   [](const TabPosition& a, const TabPosition& b) { return a.second < b.second; });
  // With a panel at 1 between controls at 0 and 2, and two controls of its own, the order is the
  // first control, the panel, the panel's two, then the last control.
  for (const TabPosition& child : children) {
    order.push_back(child.first);
    AppendInOrder(positions, child.first, order);
  }
}

}  // namespace

void SetTabOrder(const std::vector<TabPosition>& positions) {
  std::vector<QWidget*> order;
  std::vector<const QWidget*> containers;
  for (const TabPosition& position : positions) {
    const QWidget* container = position.first->parentWidget();
    // A container that is itself listed is reached by the recursion; starting from it as well
    // would add its controls twice.
    if (!Listed(positions, container) &&
        std::find(containers.begin(), containers.end(), container) == containers.end()) {
      containers.push_back(container);
      AppendInOrder(positions, container, order);
    }
  }
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

}  // namespace toolkit
