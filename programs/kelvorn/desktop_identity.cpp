#include "programs/kelvorn/desktop_identity.h"

#include <QApplication>
#include <QIcon>

namespace {

QIcon ShippedIcon() {
  QIcon icon(QStringLiteral(":/kelvorn/kelvorn.svg"));
  // Drawing an SVG takes Qt's SVG plug-in, which a desktop may lack; the PNG needs none.
  icon.addFile(QStringLiteral(":/kelvorn/kelvorn-48.png"));
  return icon;
}

}  // namespace

void SetDesktopIdentity() {
  QGuiApplication::setDesktopFileName(QStringLiteral(KELVORN_APP_ID));
  // The icon theme finds the installed icon (the desktop entry's Icon=) in every size it was installed in.
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(KELVORN_APP_ID), ShippedIcon()));
}
