// How the windows stand on a real desktop (a virtual X screen with a window manager; see
// tests/support/on-x-display): inside the screen's available area whatever its size and scale, the
// side windows off the main window's name row and file buttons where the screen leaves room, and
// the controls of a window larger than the screen scrolled, not cut off.

#include <QApplication>
#include <QDeadlineTimer>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <functional>

#include "windows/About.h"
#include "windows/Convert.h"
#include "windows/Help.h"
#include "windows/HeroesWindow.h"
#include "windows/ItemCardWindow.h"
#include "windows/MakeItemWindow.h"
#include "windows/Nepoznati.h"
#include "windows/WhatChangedWindow.h"
#include "window_fixture.h"

namespace {

std::string Text(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height());
}

// The window manager frames a window some time after it is shown, and may place it then; a loaded
// machine may take long.
void WaitUntilFramed(QWidget& window) {
  const QDeadlineTimer deadline(60000);
  while (!deadline.hasExpired() && !(window.isVisible() && window.frameGeometry().size() != window.size())) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(10);
  }
  ASSERT_NE(window.frameGeometry().size(), window.size()) << "the window manager framed no window";
  // Its last moves, once framed.
  QTest::qWait(100);
}

void ActivateAndWait(QWidget& window) {
  window.activateWindow();
  const QDeadlineTimer deadline(60000);
  while (!deadline.hasExpired() && QApplication::activeWindow() != &window) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(10);
  }
  ASSERT_EQ(QApplication::activeWindow(), &window) << "the window manager gave the window no focus";
}

QRect GlobalRect(const QWidget& control) { return {control.mapToGlobal(QPoint(0, 0)), control.size()}; }

// Every control of the window can be reached: it lies within the window or within its scrolled area.
void ExpectEveryControlReachable(toolkit::Form& window) {
  QWidget* holder = window.ControlsHolder();
  EXPECT_TRUE(QRect(QPoint(0, 0), holder->size()).contains(holder->childrenRect()))
      << window.windowTitle().toStdString() << ": controls " << Text(holder->childrenRect()) << " in "
      << Text(holder->rect());
}

class ScreenFit : public kelvorn::WindowTest {
 protected:
  QRect Available() const { return Form1->screen()->availableGeometry(); }

  void ExpectInside(toolkit::Form& window) {
    WaitUntilFramed(window);
    EXPECT_TRUE(Available().contains(window.frameGeometry()))
        << window.windowTitle().toStdString() << " " << Text(window.frameGeometry()) << " on " << Text(Available());
    ExpectEveryControlReachable(window);
  }

  // Where the screen leaves room under the main window's name row and file buttons for the side
  // window, it covers none of them.
  void ExpectOffTheNameRowAndFileButtons(QWidget& side) {
    const std::vector<QRect> kept{GlobalRect(*Form1->Edit24), GlobalRect(*Form1->Edit30), GlobalRect(*Form1->BitBtn1),
                                  GlobalRect(*Form1->BitBtn2)};
    int keptBottom = 0;
    for (const QRect& rect : kept) keptBottom = std::max(keptBottom, rect.bottom());
    if (Available().bottom() - keptBottom < side.frameGeometry().height()) return;
    for (const QRect& rect : kept) {
      EXPECT_FALSE(side.frameGeometry().intersects(rect))
          << side.windowTitle().toStdString() << " " << Text(side.frameGeometry()) << " covers " << Text(rect);
    }
  }
};

TEST_F(ScreenFit, TheMainAndSideWindowsStandInsideTheScreenAndOffTheNameRow) {
  Form1->show();
  ExpectInside(*Form1);
  // Each side window as its key has opened it.
  const std::pair<Qt::Key, std::function<toolkit::Form*()>> sides[] = {
      {Qt::Key_F2, [] { return CardWindow; }},
      {Qt::Key_F3, [] { return MakeWindow; }},
      {Qt::Key_F5, [] { return ChangesWindow; }},
      {Qt::Key_F6, [] { return HeroesForm; }},
  };
  for (const auto& [key, window] : sides) {
    // The key is the main window's while it is the active window; the side window opened last took
    // that from it.
    ActivateAndWait(*Form1);
    QTest::keyClick(Form1->Edit24, key);
    ASSERT_NE(window(), nullptr);
    ExpectInside(*window());
    ExpectOffTheNameRowAndFileButtons(*window());
  }
}

TEST_F(ScreenFit, TheModalWindowsStandInsideTheScreen) {
  Form1->show();
  WaitUntilFramed(*Form1);
  for (toolkit::Button* opener : {Form1->Button1, Form1->Button3, Form1->Button5, Form1->Button6}) {
    WithModal<toolkit::Form>(opener, [&](toolkit::Form& window) {
      ExpectInside(window);
      window.Close();
    });
  }
}

}  // namespace
