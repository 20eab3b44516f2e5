#include "programs/kelvorn/desktop_identity.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QStandardPaths>

namespace {

// PNG files only, read by Qt's own PNG reader: an SVG would load Qt's SVG plug-ins at every start,
// and a desktop may lack them.
constexpr int iconSizes[] = {KELVORN_ICON_SIZES};

// Adds the PNG file's picture; a file that is no PNG adds nothing. Told the format, and that it
// must not guess another, the reader asks no image plug-in: otherwise Qt loads every one of them to
// ask whether it would read the file first.
void AddPng(QIcon& icon, const QString& path) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  const QImage picture = reader.read();
  if (!picture.isNull()) icon.addPixmap(QPixmap::fromImage(picture));
}

QIcon ShippedIcon() {
  QIcon icon;
  for (const int size : iconSizes) AddPng(icon, QStringLiteral(":/kelvorn/kelvorn-%1.png").arg(size));
  return icon;
}

// The icon installed with the desktop entry (its Icon=), in every size it was installed in: the
// hicolor theme's files of the first data folder that has them, as an icon theme finds them. Looked
// up by their names: Qt's icon theme reads the indexes of the themes on its first lookup, which
// made a tenth of the editor's start.
QIcon InstalledIcon() {
  for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
    QIcon icon;
    for (const int size : iconSizes) {
      const QString path = folder + QStringLiteral("/icons/hicolor/%1x%1/apps/" KELVORN_APP_ID ".png").arg(size);
      if (QFileInfo(path).isFile()) AddPng(icon, path);
    }
    if (!icon.isNull()) return icon;
  }
  return ShippedIcon();
}

}  // namespace

void SetDesktopIdentity() {
  QGuiApplication::setDesktopFileName(QStringLiteral(KELVORN_APP_ID));
  QApplication::setWindowIcon(InstalledIcon());
}
