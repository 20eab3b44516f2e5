/*
 * Reads and writes window frames in an INI file, one value for each window name. Both directions
 * do nothing until KeepWindowPlaces(true) sets the shared flag, and also when PlacesFile finds no
 * usable folder.
 */
#include "toolkit/window_places.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <algorithm>

#include "files/state_folder.h"

namespace toolkit {
namespace {

bool& Kept() {
  static bool kept = false;
  return kept;
}

// The file of the places, in a state folder made first when `make`; empty where there is none.
QString PlacesFile(bool make) {
  const kelvorn::StateFolder folder = kelvorn::OpenStateFolder(make);
  if (!folder.refusal.empty() || folder.path.empty()) return {};
  return QFile::decodeName(folder.path.c_str()) + QStringLiteral("/window-places.ini");
}

}  // namespace

void KeepWindowPlaces(bool keep) { Kept() = keep; }

std::optional<QRect> RecalledPlace(const QString& window) {
  if (!Kept()) return std::nullopt;
  // Recalling asks for the folder without making it; only RememberPlace has it made.
  const QString file = PlacesFile(false);
  if (file.isEmpty()) return std::nullopt;
  QSettings places(file, QSettings::IniFormat);
  const QRect frame = places.value(window).toRect();
  // A name not stored yet gives a null rectangle, which counts as empty.
  if (frame.isEmpty()) return std::nullopt;
  const auto screens = QGuiApplication::screens();
  if (std::any_of(screens.begin(), screens.end(),
                  [&](const QScreen* screen) { return screen->availableGeometry().contains(frame); })) {
    return frame;
  }
  places.remove(window);
  return std::nullopt;
}

void RememberPlace(const QString& window, const QRect& frame) {
  if (!Kept()) return;
  const QString file = PlacesFile(true);
  if (file.isEmpty()) return;
  // The temporary QSettings writes its change out when it is destroyed at the end of this
  // statement.
  QSettings(file, QSettings::IniFormat).setValue(window, frame);
}

}  // namespace toolkit
