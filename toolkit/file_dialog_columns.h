#pragma once
// Qt's own file dialog sizes the columns of its list for short texts of its own ("128.88 GB",
// "10/29/81 02:02PM"), shorter than many it then shows ("400 bytes", "24 Dec 2026 23:59:52"), which
// it cuts in the middle.

#include <QStringList>

class QFileDialog;

namespace toolkit {

// As the dialog opens, widens its size, type and date columns to the texts they show, for files
// named like `sampleNames` and for folders, and the dialog (within its screen) so that all columns
// show. Columns the user made wider before stay so.
void FitColumnsWhenShown(QFileDialog& dialog, const QStringList& sampleNames);

}  // namespace toolkit
