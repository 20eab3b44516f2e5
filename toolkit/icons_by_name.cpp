#include "toolkit/icons_by_name.h"

#include <QCoreApplication>
#include <QMimeDatabase>

namespace toolkit {

namespace {

QMimeType TypeByName(const QFileInfo& info) {
  return QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
}

}  // namespace

QIcon IconsByName::icon(const QFileInfo& info) const {
  if (info.isDir()) return icon(Folder);
  // Anything else, a FIFO or a device too, shows as a file: the desktop's own icons for them may
  // look into the file.
  const QIcon themed = info.isFile() ? QIcon::fromTheme(TypeByName(info).iconName()) : QIcon();
  return themed.isNull() ? icon(File) : themed;
}

QString IconsByName::type(const QFileInfo& info) const {
  if (!info.isFile()) return QFileIconProvider::type(info);
  const QMimeType type = TypeByName(info);
  if (!type.comment().isEmpty()) return type.comment();
  // Without the system's database of types (shared-mime-info) no name tells one.
  return type.name().isEmpty() ? QCoreApplication::translate("QAbstractFileIconProvider", "File") : type.name();
}

}  // namespace toolkit
