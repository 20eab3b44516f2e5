/*
 * Draws a control into an image of its own size and encodes images as PNG bytes in memory.
 */
#include "toolkit/picture.h"

#include <QBuffer>
#include <QImage>
#include <QWidget>
#include <stdexcept>

namespace toolkit {

std::string PngPicture(QWidget& control) {
  QImage image(control.size(), QImage::Format_RGB32);
  // A new QImage holds undefined pixels, so it is filled before drawing.
  image.fill(control.palette().window().color());
  control.render(&image);
  return PngBytes(image);
}

std::string PngBytes(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) throw std::runtime_error("The picture could not be made.");
  return bytes.toStdString();
}

}  // namespace toolkit
