#pragma once
// A control as it is drawn, as the bytes of a PNG file, for pictures the user saves and shares.

#include <string>

class QImage;
class QWidget;

namespace toolkit {

// The control and its children, one picture pixel for each of its pixels whatever the screen's
// scale, also while its window is hidden.
std::string PngPicture(QWidget& control);
// A picture as it is, pixel for pixel.
std::string PngBytes(const QImage& image);

}  // namespace toolkit
