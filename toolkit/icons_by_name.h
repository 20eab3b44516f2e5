#pragma once
// Icons and types of the files a file dialog lists, told by their names alone. Qt's own provider
// reads the start of every file whose name it does not know (an item file's, say) to guess its
// type, so a file on a stalled network mount froze the dialog for as long as the mount stalled; the
// names are all these need.

#include <QFileIconProvider>

namespace toolkit {

class IconsByName : public QFileIconProvider {
 public:
  using QFileIconProvider::icon;
  QIcon icon(const QFileInfo& info) const override;
  QString type(const QFileInfo& info) const override;
};

}  // namespace toolkit
