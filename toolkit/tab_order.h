#pragma once
// Tab order given as positions: a window's controls are ordered by their positions, and the controls
// inside a panel by theirs within the panel, where the panel stands in the window's order.

#include <QWidget>
#include <utility>
#include <vector>

namespace toolkit {

using TabPosition = std::pair<QWidget*, int>;

void SetTabOrder(const std::vector<TabPosition>& positions);

}  // namespace toolkit
