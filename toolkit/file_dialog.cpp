#include "toolkit/file_dialog.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>

#include "toolkit/code_page.h"
#include "toolkit/icons_by_name.h"

namespace toolkit {
namespace {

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
    if (request.mode == FileDialogMode::Open) {
      dialog.setAcceptMode(QFileDialog::AcceptOpen);
      dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
      dialog.setAcceptMode(QFileDialog::AcceptSave);
      dialog.setFileMode(QFileDialog::AnyFile);
    }
    if (!request.fileName.empty()) dialog.selectFile(QFile::decodeName(request.fileName.c_str()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
  }
};

FileDialogDriver*& CurrentDriver() {
  static FileDialogDriver* driver = nullptr;
  return driver;
}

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

FileDialogDriver* SetFileDialogDriver(FileDialogDriver* driver) {
  FileDialogDriver* previous = CurrentDriver();
  CurrentDriver() = driver;
  return previous;
}

QStringList NameFiltersOf(const std::string& filter) {
  const QStringList parts = ToDisplay(filter, CodePage::Western1252).split(QLatin1Char('|'));
  QStringList nameFilters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns;
    for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      patterns << CaseBlind(pattern.trimmed());
    }
    nameFilters << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
  }
  return nameFilters;
}

bool FileDialog::Execute() {
  static QtFileDialogDriver qtDriver;
  FileDialogDriver* driver = CurrentDriver();
  const std::optional<std::string> chosen =
      (driver ? *driver : qtDriver).Choose({mode_, title_, filter_, fileName_});
  if (!chosen) return false;
  fileName_ = *chosen;
  return true;
}

}  // namespace toolkit
