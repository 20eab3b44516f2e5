#pragma once
// Program-wide settings of the window layer: the application title and the fonts.

#include <QFont>
#include <string>

class QApplication;

namespace toolkit {

// Message boxes carry the application title as their title. Bytes in Western1252.
void SetApplicationTitle(const std::string& title);
std::string ApplicationTitle();

// "MS Sans Serif" at the given pixel size where it exists; elsewhere a narrow sans of the same pixel
// size, because the layout gives captions no more room than that font needs.
QFont UiFont(int pixelSize, bool bold = false);

// "Arial", or its metric twin where it is missing.
QFont ArialFont(int pixelSize, bool bold = false);

// A serif with broad letters, "DejaVu Serif", or "Liberation Serif" where it is missing.
QFont SerifFont(int pixelSize, bool bold = false);

// UiFont(11): the font the windows are laid out for.
QFont WindowFont();

// Makes WindowFont() the application's font, for what no window of ours holds: message boxes, file
// dialogs, hints, open lists. Each window holds the font itself (see Form), so that a font the
// platform theme sets later changes none of them.
void InstallUiFont(QApplication& application);

}  // namespace toolkit
