/*
 * Checks that Tab follows the positions handed to SetTabOrder, not the order in which the controls
 * were made, and that a panel's controls are visited at the panel's own place.
 */
#include <QTest>
#include <gtest/gtest.h>

#include "support/active_window.h"
#include "toolkit/buttons.h"
#include "toolkit/edit_box.h"
#include "toolkit/form.h"
#include "toolkit/frames.h"
#include "toolkit/tab_order.h"

using namespace kelvorn;

namespace {

using namespace toolkit;

TEST(TabOrder, FollowsThePositionsAndEntersPanelsInTheirPlace) {
  Form form;
  EditBox first(&form, 8, 8, 50);
  Panel panel(&form, 8, 40, 185, 57);
  CheckBox inner2(&panel, 8, 32, 97, "Use Allowed");
  CheckBox inner1(&panel, 8, 8, 97, "Identified");
  EditBox last(&form, 8, 104, 50);
  Button middle(&form, 80, 8, 41, "&Rest");
  // A position counts among controls of the same parent, so 0 and 1 occur both in the form and in
  // the panel.
  SetTabOrder({{&last, 3}, {&inner2, 1}, {&middle, 1}, {&panel, 2}, {&inner1, 0}, {&first, 0}});

  ShowActive(form);
  first.setFocus();
  std::vector<QWidget*> visited{QApplication::focusWidget()};
  for (int step = 0; step < 4; ++step) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited.push_back(QApplication::focusWidget());
  }
  EXPECT_EQ(visited, (std::vector<QWidget*>{&first, &middle, &inner1, &inner2, &last}));
}

}  // namespace
