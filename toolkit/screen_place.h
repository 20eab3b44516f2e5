#pragma once
// Where a window goes on a screen: pure geometry on frames (the window with the frame its desktop
// draws around it), in the screen's coordinates.

#include <QRect>
#include <QSize>
#include <vector>

namespace toolkit {

// What a side window should leave to be seen of the main window.
struct MainWindowView {
  QRect frame;
  std::vector<QRect> keepClear;  // the controls it should never cover when it can be avoided
};

// The place of a side window of frame size `size` (at most the area's size): beside the main window
// where the area has room, on its right, then its left, then under it; else the place that covers
// none of the main window's kept-clear controls where one exists, and the least of it and of the
// other windows (`others`) that stand open beside it; nearest the main window's right among equals.
QPoint SideWindowPlace(QSize size, const MainWindowView& main, const std::vector<QRect>& others,
                       const QRect& available);

// The frame moved into the area, and no larger than it.
QRect KeptInside(const QRect& frame, const QRect& available);

}  // namespace toolkit
