/*
 * Decodes the recent files' names and gathers their folders in one pass, then gives the folders to
 * the dialog's history, sidebar and starting directory, and the files to a combo box in a new
 * bottom row of its grid.
 */
#include "toolkit/file_dialog_recent.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QUrl>

namespace toolkit {

namespace {

void AddRecentFilesList(QFileDialog& dialog, const QStringList& files) {
  // Qt's own dialog lays out its rows (look in, the list, file name, file type) in a grid.
  auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
  if (!grid) return;
  auto* list = new QComboBox(&dialog);
  list->setObjectName(QStringLiteral("recentFilesCombo"));
  list->addItems(files);
  for (int i = 0; i < files.size(); ++i) list->setItemData(i, files[i], Qt::ToolTipRole);
  list->setPlaceholderText(QStringLiteral("Files opened last, newest first"));
  // Filling the empty box made its first entry current; with none current the placeholder shows.
  list->setCurrentIndex(-1);
  // A long path makes the list no wider than the dialog's other rows.
  list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  list->setMinimumContentsLength(20);
  auto* label = new QLabel(QStringLiteral("&Recent files:"), &dialog);
  label->setBuddy(list);
  // Read once, since adding the label raises the count and would put the list a row lower.
  const int row = grid->rowCount();
  grid->addWidget(label, row, 0);
  grid->addWidget(list, row, 1);
  // Only a user's pick emits this, even of the entry already current.
  QObject::connect(list, &QComboBox::activated, &dialog,
                   [&dialog, list](int index) { dialog.selectFile(list->itemText(index)); });
}

}  // namespace

void OfferRecentFiles(QFileDialog& dialog, const std::vector<std::string>& files, bool namesAFile) {
  QStringList paths;
  QStringList folders;
  for (const std::string& file : files) {
    paths << QFile::decodeName(file.c_str());
    const QString folder = QFileInfo(paths.constLast()).absolutePath();
    // Files /a/x, /b/y, /a/z give /a, /b.
    if (!folders.contains(folder)) folders << folder;
  }
  // Past here `folders` has a first entry too.
  if (paths.isEmpty()) return;
  dialog.setHistory(folders);
  // Setting the sidebar replaces its whole list, so its own places are read first.
  QList<QUrl> places = dialog.sidebarUrls();
  for (const QString& folder : folders) {
    const QUrl url = QUrl::fromLocalFile(folder);
    if (!places.contains(url)) places << url;
  }
  dialog.setSidebarUrls(places);
  if (!namesAFile) dialog.setDirectory(folders.constFirst());
  AddRecentFilesList(dialog, paths);
}

}  // namespace toolkit
