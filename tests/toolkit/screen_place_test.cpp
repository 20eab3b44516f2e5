// Where side windows go beside the main window, and windows kept inside the screen.

#include <gtest/gtest.h>

#include "toolkit/screen_place.h"

namespace {

using toolkit::KeptInside;
using toolkit::MainWindowView;
using toolkit::SideWindowPlace;

std::string Text(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height());
}

// The shared area in pixels, 0 where the two do not meet. One factor is widened first, so the
// product is computed as long long.
long long Covered(const QRect& a, const QRect& b) {
  const QRect both = a.intersected(b);
  return both.isEmpty() ? 0 : static_cast<long long>(both.width()) * both.height();
}

const QRect screen(0, 0, 1280, 800);
// The main window's frame, centred, and its name row and file buttons.
const QRect centred(292, 122, 703, 556);
const std::vector<QRect> nameAndFiles{QRect(300, 165, 490, 21), QRect(808, 165, 82, 25)};

TEST(SideWindowPlaces, StandBesideTheMainWindowWhereTheScreenHasRoom) {
  struct Case {
    const char* what;
    QRect main;
    QSize side;
    std::vector<QRect> others;
    QPoint place;
  };
  // Worked from the widths on a screen of 1280: a window at 100, 703 wide, ends at 803, where the
  // side window starts. At 500 it ends at 1203 and leaves 77, too few for 328, so the place is 500
  // - 328 = 172. In the last case 900 would fit but is taken, which gives 400 - 328 = 72.
  const Case cases[] = {
      {"on the right, tops level", QRect(100, 50, 703, 556), {328, 556}, {}, {803, 50}},
      {"on the left where the right has no room", QRect(500, 50, 703, 556), {328, 556}, {}, {172, 50}},
      {"under it where neither side has room", QRect(300, 0, 703, 400), {500, 300}, {}, {300, 400}},
      {"level with the screen's top where the main window's is above it",
       QRect(100, -20, 703, 556),
       {328, 556},
       {},
       {803, 0}},
      {"on the left where another side window stands on the right",
       QRect(400, 50, 500, 556),
       {328, 556},
       {QRect(900, 50, 328, 556)},
       {72, 50}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SideWindowPlace(c.side, {c.main, {}}, c.others, screen), c.place) << c.what;
  }
}

TEST(SideWindowPlaces, WithoutRoomBesideCoverTheLeastOfTheMainWindowAndNeverItsNameRowOrFileButtons) {
  const MainWindowView main{centred, nameAndFiles};
  // The card: no more than a strip of the main window's edge, and none of the kept controls.
  const QSize card(328, 556);
  const QRect cardPlace(SideWindowPlace(card, main, {}, screen), card);
  EXPECT_TRUE(screen.contains(cardPlace)) << Text(cardPlace);
  // QRect::right() is the last pixel inside, 1279 here, hence the + 1. The card at 952 covers 995
  // - 952 = 43 columns of the main window, the most that the chosen place may cover.
  const QRect atTheRightEdge(QPoint(screen.right() + 1 - card.width(), centred.top()), card);
  EXPECT_LE(Covered(cardPlace, centred), Covered(atTheRightEdge, centred)) << Text(cardPlace);
  for (const QRect& kept : nameAndFiles) EXPECT_FALSE(cardPlace.intersects(kept)) << Text(cardPlace);

  // Wider than any room beside: it goes under the kept controls rather than over them.
  const QSize maker(774, 556);
  const QRect makerPlace(SideWindowPlace(maker, main, {cardPlace}, screen), maker);
  EXPECT_TRUE(screen.contains(makerPlace)) << Text(makerPlace);
  for (const QRect& kept : nameAndFiles) EXPECT_FALSE(makerPlace.intersects(kept)) << Text(makerPlace);
}

TEST(SideWindowPlaces, ALargerWindowThanTheScreenStartsAtItsCorner) {
  EXPECT_EQ(SideWindowPlace({900, 900}, {QRect(0, 0, 640, 400), {}}, {}, QRect(0, 0, 640, 400)), QPoint(0, 0));
}

TEST(KeptInside, MovesAFrameIntoTheAreaAndShrinksOneLargerThanIt) {
  struct Case {
    QRect frame;
    QRect kept;
  };
  const QRect area(0, 24, 640, 376);
  // The area spans 0 to 640 across and 24 to 400 down. The third frame therefore moves to 640 -
  // 200 = 440 and 400 - 100 = 300, and the last, too large both ways, becomes the area itself.
  const Case cases[] = {
      {QRect(10, 30, 200, 100), QRect(10, 30, 200, 100)},
      {QRect(-50, -30, 200, 100), QRect(0, 24, 200, 100)},
      {QRect(600, 390, 200, 100), QRect(440, 300, 200, 100)},
      {QRect(-10, -100, 703, 556), QRect(0, 24, 640, 376)},
  };
  for (const Case& c : cases) EXPECT_EQ(KeptInside(c.frame, area), c.kept) << Text(c.frame);
}

}  // namespace
