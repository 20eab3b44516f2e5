/*
 * Turns a panel that was not shown into PNG bytes and decodes them again to check size and colour.
 */
#include <QImage>
#include <gtest/gtest.h>

#include "toolkit/colors.h"
#include "toolkit/form.h"
#include "toolkit/frames.h"
#include "toolkit/picture.h"

namespace {

TEST(Pictures, AreThePngOfTheControlAtItsSizeAlsoWhileHidden) {
  toolkit::Form form;
  toolkit::Panel panel(&form, 20, 30, 150, 70);
  toolkit::SetBackgroundColor(panel, QColor(0x10, 0x20, 0x30));
  const std::string bytes = toolkit::PngPicture(panel);
  // The first eight bytes are the PNG signature.
  ASSERT_EQ(bytes.compare(0, 8, "\x89PNG\r\n\x1A\n"), 0);
  QImage image;
  ASSERT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), "PNG"));
  EXPECT_EQ(image.size(), QSize(150, 70));
  // The centre of 150 by 70, well away from an edge.
  EXPECT_EQ(image.pixelColor(75, 35), QColor(0x10, 0x20, 0x30));
}

}  // namespace
