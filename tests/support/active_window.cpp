/*
 * Shows and activates a window; a timeout fails the test without ending the caller.
 */
#include "support/active_window.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

void ShowActive(QWidget& window) {
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << "The window never became active.";
}
