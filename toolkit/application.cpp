#include "toolkit/application.h"

#include <QApplication>
#include <QStringList>

namespace toolkit {
namespace {

std::string& Title() {
  static std::string title;
  return title;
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
  return FontOf({"MS Sans Serif", "Liberation Sans Narrow", "Liberation Sans"}, pixelSize, bold);
}

QFont ArialFont(int pixelSize, bool bold) { return FontOf({"Arial", "Liberation Sans"}, pixelSize, bold); }

QFont SerifFont(int pixelSize, bool bold) { return FontOf({"DejaVu Serif", "Liberation Serif"}, pixelSize, bold); }

QFont WindowFont() { return UiFont(11); }

void InstallUiFont(QApplication& application) { application.setFont(WindowFont()); }

}  // namespace toolkit
