/*
 * Runs the open and save dialogs. Execute packs the dialog's settings into a request and hands it
 * to the driver in place, or to the Qt one when none is set. The Qt driver builds a new
 * QFileDialog for each request, with the filter text parsed into Qt's form, and returns the chosen
 * path or nothing.
 */
#include "toolkit/file_dialog.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <utility>
#include <vector>

#include "toolkit/code_page.h"
#include "toolkit/file_dialog_columns.h"
#include "toolkit/file_dialog_recent.h"
#include "toolkit/icons_by_name.h"

namespace toolkit {
namespace {

// Each filter's text and its patterns, from "Text|*.a;*.b|Text2|*.c".
std::vector<std::pair<QString, QStringList>> FiltersOf(const std::string& filter) {
  const QStringList parts = ToDisplay(filter, CodePage::Western1252).split(QLatin1Char('|'));
  std::vector<std::pair<QString, QStringList>> filters;
  // Takes the parts in pairs, so a last text without patterns is dropped, and an empty filter,
  // which splits into one empty part, gives no filters.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns;
    for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts))
      patterns << pattern.trimmed();
    filters.emplace_back(parts[i], patterns);
  }
  return filters;
}

// A name of a file that each of the filter's patterns matches: "*.hif" gives "x.hif".
QStringList NamesMatching(const std::string& filter) {
  QStringList names;
  for (const auto& [text, patterns] : FiltersOf(filter)) {
    for (QString pattern : patterns) names << pattern.replace(QLatin1Char('*'), QLatin1Char('x'));
  }
  return names;
}

class QtFileDialogDriver : public FileDialogDriver {
 public:
  std::optional<std::string> Choose(const FileDialogRequest& request) override {
    // Made first, as the dialog uses it until its end.
    IconsByName icons;
    QFileDialog dialog(QApplication::activeWindow(), ToDisplay(request.title, CodePage::Western1252));
    // Qt's own dialog behaves the same on every desktop; a native one may ignore these settings.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&icons);
    // The list of filters shows only their texts, not the case-blind patterns behind them.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(NameFiltersOf(request.filter));
    FitColumnsWhenShown(dialog, NamesMatching(request.filter));
    if (request.mode == FileDialogMode::Open) {
      dialog.setAcceptMode(QFileDialog::AcceptOpen);
      dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
      dialog.setAcceptMode(QFileDialog::AcceptSave);
      dialog.setFileMode(QFileDialog::AnyFile);
    }
    dialog.setDefaultSuffix(QFile::decodeName(request.defaultExtension.c_str()));
    // Told whether a name is given, because only a dialog without one opens in the newest file's
    // folder.
    OfferRecentFiles(dialog, request.recentFiles, !request.fileName.empty());
    if (!request.fileName.empty()) dialog.selectFile(QFile::decodeName(request.fileName.c_str()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
  }
};

// Returns a reference to the pointer, so that SetFileDialogDriver can assign through it.
FileDialogDriver*& CurrentDriver() {
  static FileDialogDriver* driver = nullptr;
  return driver;
}

// "*.hif" becomes "*.[hH][iI][fF]"; stars, dots and digits pass unchanged.
QString CaseBlind(const QString& pattern) {
  QString blind;
  for (const QChar character : pattern) {
    if (character.isLetter()) {
      blind += QLatin1Char('[');
      blind += character.toLower();
      blind += character.toUpper();
      blind += QLatin1Char(']');
    } else {
      blind += character;
    }
  }
  return blind;
}

}  // namespace

// The driver is not owned: the caller keeps it alive while it is in place, and can hand the
// returned one back to restore it.
FileDialogDriver* SetFileDialogDriver(FileDialogDriver* driver) {
  FileDialogDriver* previous = CurrentDriver();
  CurrentDriver() = driver;
  return previous;
}

QStringList NameFiltersOf(const std::string& filter) {
  QStringList nameFilters;
  for (const auto& [text, patterns] : FiltersOf(filter)) {
    QStringList blind;
    for (const QString& pattern : patterns) blind << CaseBlind(pattern);
    // Qt reads the patterns from the brackets at the end, separated by spaces: "Text|*.a;*.b"
    // gives "Text (*.[aA] *.[bB])".
    nameFilters << text + QStringLiteral(" (") + blind.join(QLatin1Char(' ')) + QLatin1Char(')');
  }
  return nameFilters;
}

bool FileDialog::Execute() {
  static QtFileDialogDriver qtDriver;
  FileDialogDriver* driver = CurrentDriver();
  // The values fill FileDialogRequest by position. Four neighbours are all strings, so swapping
  // two of them, here or in the struct, would still compile.
  const std::optional<std::string> chosen =
      (driver ? *driver : qtDriver).Choose({mode_, title_, filter_, fileName_, defaultExtension_, recentFiles_});
  if (!chosen) return false;
  // The next Execute therefore starts from this path, unless SetFileName changes it first.
  fileName_ = *chosen;
  return true;
}

}  // namespace toolkit
