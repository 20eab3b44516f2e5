#include "toolkit/application.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>
#include <algorithm>

namespace toolkit {
namespace {

std::string& Title() {
  // Created on first use, so it exists even for a caller that runs during static initialisation.
  static std::string title;
  return title;
}

// The families of the list that are installed, in its order; the whole list where none is. Qt
// asks the system's font configuration for the substitutes of every family it lacks before it
// tries the next one, which cost the start a third of a millisecond for "Arial" alone. Asked once
// for each list: the fonts a program finds installed stay its fonts while it runs.
QStringList InstalledOf(const QStringList& families) {
  QStringList installed;
  const QStringList known = QFontDatabase::families();
  for (const QString& family : families) {
    const auto named = [&family](const QString& entry) {
      // A family that more than one foundry makes is listed as "Family [Foundry]".
      return QStringView(entry).left(entry.indexOf(QLatin1String(" ["))).compare(family, Qt::CaseInsensitive) == 0;
    };
    if (std::any_of(known.begin(), known.end(), named)) installed << family;
  }
  return installed.isEmpty() ? families : installed;
}

QFont FontOf(const QStringList& families, int pixelSize, bool bold) {
  QFont font;
  font.setFamilies(families);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  // Every property that changes a caption's width is set here, so that none comes from the
  // application's font, which a theme may choose.
  font.setStyle(QFont::StyleNormal);
  return font;
}

}  // namespace

void SetApplicationTitle(const std::string& title) { Title() = title; }

std::string ApplicationTitle() { return Title(); }

QFont UiFont(int pixelSize, bool bold) {
  static const QStringList families = InstalledOf({"MS Sans Serif", "Liberation Sans Narrow", "Liberation Sans"});
  return FontOf(families, pixelSize, bold);
}

QFont ArialFont(int pixelSize, bool bold) {
  static const QStringList families = InstalledOf({"Arial", "Liberation Sans"});
  return FontOf(families, pixelSize, bold);
}

QFont SerifFont(int pixelSize, bool bold) {
  static const QStringList families = InstalledOf({"DejaVu Serif", "Liberation Serif"});
  return FontOf(families, pixelSize, bold);
}

QFont WindowFont() { return UiFont(11); }

void InstallUiFont(QApplication& application) { application.setFont(WindowFont()); }

}  // namespace toolkit
