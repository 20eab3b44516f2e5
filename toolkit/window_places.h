#pragma once
// Where the user left each side window, kept between runs in the user's state folder
// ($XDG_STATE_HOME/kelvorn/window-places.ini). Nothing is kept or recalled until the program asks
// for it, so that windows made for a test start where the program would place them.

#include <QRect>
#include <QString>
#include <optional>

namespace toolkit {

// On in the editor; tests turn it on only around their own windows.
void KeepWindowPlaces(bool keep);

// The frame the window had when it was last closed, where a screen's available area still holds it
// whole; otherwise it is forgotten.
std::optional<QRect> RecalledPlace(const QString& window);
void RememberPlace(const QString& window, const QRect& frame);

}  // namespace toolkit
