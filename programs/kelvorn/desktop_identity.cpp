#include "programs/kelvorn/desktop_identity.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QStandardPaths>

namespace {

QIcon ShippedIcon() {
  QIcon icon(QStringLiteral(":/kelvorn/kelvorn.svg"));
  // Drawing an SVG takes Qt's SVG plug-in, which a desktop may lack; the PNG needs none.
  icon.addFile(QStringLiteral(":/kelvorn/kelvorn-48.png"));
  return icon;
}

// The icon installed with the desktop entry (its Icon=), in every size it was installed in: the
// hicolor theme's files of the first data folder that has them, as an icon theme finds them. Looked
// up by their names: Qt's icon theme reads the indexes of the themes on its first lookup, which
// made a tenth of the editor's start.
QIcon InstalledIcon() {
  static const QString sizes[][2] = {{"48x48", "png"}, {"scalable", "svg"}};
  for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
    QIcon icon;
    for (const auto& [size, suffix] : sizes) {
      const QString path = folder + "/icons/hicolor/" + size + "/apps/" KELVORN_APP_ID "." + suffix;
      if (QFileInfo(path).isFile()) icon.addFile(path);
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
