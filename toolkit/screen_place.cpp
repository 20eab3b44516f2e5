/*
 * Finds the place of a side window by trying fixed places first and searching second.
 * SideWindowPlace shrinks the size to the area, takes the first clear place right of, left of or
 * under the main window, and otherwise scores a grid of places over the whole area.
 */
#include "toolkit/screen_place.h"

#include <algorithm>
#include <tuple>

namespace toolkit {
namespace {

// Places are tried at this pitch where no side of the main window has room.
constexpr int searchStep = 8;

long long Overlap(const QRect& a, const QRect& b) {
  const QRect both = a.intersected(b);
  return both.isEmpty() ? 0 : static_cast<long long>(both.width()) * both.height();
}

// Every coordinate from `first` to `last` at the pitch, and `last` itself.
std::vector<int> Steps(int first, int last) {
  // From 0 to 20 this gives 0, 8, 16 and then 20, so the far edge is tried even off the pitch.
  std::vector<int> steps;
  for (int at = first; at < last; at += searchStep) steps.push_back(at);
  steps.push_back(last);
  return steps;
}

}  // namespace

QRect KeptInside(const QRect& frame, const QRect& available) {
  // Bounding the size first keeps each clamp's upper limit from falling below its lower one, which
  // std::clamp requires. QRect's right() is left + width - 1, hence the + 1: in an area from 0,
  // 1000 wide, a frame 300 wide gets a left of at most 999 + 1 - 300 = 700.
  const QSize size = frame.size().boundedTo(available.size());
  const int left = std::clamp(frame.left(), available.left(), available.right() + 1 - size.width());
  const int top = std::clamp(frame.top(), available.top(), available.bottom() + 1 - size.height());
  return {QPoint(left, top), size};
}

QPoint SideWindowPlace(QSize size, const MainWindowView& main, const std::vector<QRect>& others,
                       const QRect& available) {
  size = size.boundedTo(available.size());
  const QRect& frame = main.frame;
  const QRect besides[] = {
      KeptInside(QRect(QPoint(frame.right() + 1, frame.top()), size), available),
      KeptInside(QRect(QPoint(frame.left() - size.width(), frame.top()), size), available),
      KeptInside(QRect(QPoint(frame.left(), frame.bottom() + 1), size), available),
  };
  for (const QRect& beside : besides) {
    // Moving a place into the area may have pushed it back over the main window, so that is tested
    // too.
    const bool clear = !beside.intersects(frame) && std::none_of(others.begin(), others.end(), [&](const QRect& other) {
      return beside.intersects(other);
    });
    if (clear) return beside.topLeft();
  }
  using Cost = std::tuple<bool, long long, int>;
  // Costs compare from left to right, kept controls before covered pixels before distance, so
  // (false, 900, 50) beats (true, 0, 0). The -1 marks that no place has been scored yet.
  Cost best{true, -1, 0};
  QPoint bestPlace = besides[0].topLeft();
  for (const int left : Steps(available.left(), available.right() + 1 - size.width())) {
    for (const int top : Steps(available.top(), available.bottom() + 1 - size.height())) {
      const QRect place(QPoint(left, top), size);
      long long covered = Overlap(place, frame);
      for (const QRect& other : others) covered += Overlap(place, other);
      const bool coversKept = std::any_of(main.keepClear.begin(), main.keepClear.end(),
                                          [&](const QRect& kept) { return place.intersects(kept); });
      const Cost cost{coversKept, covered, (place.topLeft() - besides[0].topLeft()).manhattanLength()};
      if (std::get<1>(best) < 0 || cost < best) {
        best = cost;
        bestPlace = place.topLeft();
      }
    }
  }
  return bestPlace;
}

}  // namespace toolkit
