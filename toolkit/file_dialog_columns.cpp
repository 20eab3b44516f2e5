#include "toolkit/file_dialog_columns.h"

#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLocale>
#include <QMimeDatabase>
#include <QScreen>
#include <QStyle>
#include <QTreeView>
#include <algorithm>
#include <cmath>

namespace toolkit {
namespace {

// The columns of the dialog's detailed list, as its file system model numbers them.
enum Column { SizeColumn = 1, TypeColumn = 2, DateColumn = 3 };

// What the model shows in each column: sizes and dates in the system's locale, types by the names'
// MIME types; the widest of each kind.
QStringList SizeTexts() {
  const QLocale locale = QLocale::system();
  return {locale.formattedDataSize(1023), locale.formattedDataSize(1024 * 1024 - 1),
          locale.formattedDataSize(1024LL * 1024 * 1024 - 1)};
}

QStringList DateTexts() {
  QStringList texts;
  for (int month = 1; month <= 12; ++month) {
    texts << QLocale::system().toString(QDateTime(QDate(2000, month, 28), QTime(23, 59, 59)), QLocale::ShortFormat);
  }
  return texts;
}

QStringList TypeTexts(const QStringList& sampleNames) {
  QStringList texts{QFileIconProvider().type(QFileInfo(QDir::tempPath()))};
  const QMimeDatabase types;
  for (const QString& name : sampleNames) {
    const QMimeType type = types.mimeTypeForFile(name, QMimeDatabase::MatchExtension);
    texts << (type.comment().isEmpty() ? type.name() : type.comment());
  }
  return texts;
}

class ColumnFitter : public QObject {
 public:
  ColumnFitter(QFileDialog& dialog, const QStringList& sampleNames)
      : QObject(&dialog), dialog_(dialog), sampleNames_(sampleNames) {
    dialog.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // At its showing the dialog has its layout and is not on the screen yet, so the new widths
    // show from the start.
    if (watched == &dialog_ && event->type() == QEvent::Show) Fit();
    return QObject::eventFilter(watched, event);
  }

 private:
  void Fit() {
    auto* list = dialog_.findChild<QTreeView*>();
    if (!list) return;
    QHeaderView* header = list->header();
    // The item's text stands inside the focus frame's margin on either side, and is cut where it
    // is wider than the room left by a fraction of a pixel.
    const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    const QFontMetricsF metrics(list->font());
    const std::pair<Column, QStringList> columns[] = {
        {SizeColumn, SizeTexts()}, {TypeColumn, TypeTexts(sampleNames_)}, {DateColumn, DateTexts()}};
    for (const auto& [column, texts] : columns) {
      int width = std::max(header->sectionSize(column), header->sectionSizeHint(column));
      for (const QString& text : texts) {
        width = std::max(width, static_cast<int>(std::ceil(metrics.horizontalAdvance(text))) + margins);
      }
      header->resizeSection(column, width);
    }
    const int shortBy = header->length() - list->viewport()->width();
    if (shortBy <= 0) return;
    const int widest = std::max(dialog_.width(), dialog_.screen()->availableGeometry().width());
    dialog_.resize(std::min(dialog_.width() + shortBy, widest), dialog_.height());
  }

  QFileDialog& dialog_;
  QStringList sampleNames_;
};

}  // namespace

void FitColumnsWhenShown(QFileDialog& dialog, const QStringList& sampleNames) { new ColumnFitter(dialog, sampleNames); }

}  // namespace toolkit
