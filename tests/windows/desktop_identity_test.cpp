// How the desktop knows the editor's windows: the menu entry they belong to and their icon, the
// installed one where the icon theme has it, else the one shipped inside the program.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>

#include "programs/kelvorn/desktop_identity.h"
#include "windows/Nepoznati.h"
#include "window_fixture.h"

namespace {

// The colour in the middle of the window's icon, drawn at the installed size.
QColor IconMiddle(const QWidget& window) {
  const QImage image = window.windowIcon().pixmap(QSize(48, 48)).toImage();
  return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

// For a while, the icon theme of a desktop with the hicolor theme in `folder`, as the platform theme
// of a desktop session sets it up.
class IconThemeIn {
 public:
  explicit IconThemeIn(const QString& folder) : paths_(QIcon::themeSearchPaths()), name_(QIcon::themeName()) {
    QIcon::setThemeSearchPaths({folder});
    QIcon::setThemeName(QStringLiteral("hicolor"));
  }
  ~IconThemeIn() {
    QIcon::setThemeSearchPaths(paths_);
    QIcon::setThemeName(name_);
  }
  IconThemeIn(const IconThemeIn&) = delete;
  IconThemeIn& operator=(const IconThemeIn&) = delete;

 private:
  QStringList paths_;
  QString name_;
};

class DesktopIdentity : public kelvorn::WindowTest {};

TEST_F(DesktopIdentity, TheWindowsBelongToTheMenuEntryAndCarryTheInstalledIconOrTheShippedOne) {
  SetDesktopIdentity();
  EXPECT_EQ(QGuiApplication::desktopFileName(), KELVORN_APP_ID);
  const QColor shipped = IconMiddle(*Form1);
  ASSERT_TRUE(shipped.isValid()) << "no icon without an installed one";

  QTemporaryDir icons;
  const QString apps = icons.filePath("hicolor/48x48/apps");
  ASSERT_TRUE(QDir().mkpath(apps));
  QFile index(icons.filePath("hicolor/index.theme"));
  ASSERT_TRUE(index.open(QIODevice::WriteOnly));
  index.write("[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n[48x48/apps]\nSize=48\nType=Fixed\n");
  index.close();
  QImage installed(48, 48, QImage::Format_RGB32);
  installed.fill(QColor(0x12, 0x34, 0x56));
  ASSERT_NE(installed.pixelColor(24, 24), shipped);
  ASSERT_TRUE(installed.save(apps + "/" KELVORN_APP_ID ".png"));
  const IconThemeIn theme(icons.path());
  SetDesktopIdentity();
  EXPECT_EQ(IconMiddle(*Form1), installed.pixelColor(24, 24));
  EXPECT_EQ(IconMiddle(*Form4), installed.pixelColor(24, 24));
}

}  // namespace
