/*
 * Finds a text colour that shows on its ground, by trying ever stronger mixes towards white or
 * black until their contrast suffices, and recolours widgets through their palettes.
 */
#include "toolkit/colors.h"

#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace toolkit {
namespace {

double Luminance(const QColor& color) {
  const auto linear = [](double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

QColor Mixed(const QColor& from, const QColor& to, double share) {
  const auto mix = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
  return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}

}  // namespace

double Contrast(const QColor& a, const QColor& b) {
  const double lighter = std::max(Luminance(a), Luminance(b));
  const double darker = std::min(Luminance(a), Luminance(b));
  return (lighter + 0.05) / (darker + 0.05);
}

QColor ReadableOn(const QColor& text, const QColor& ground, double least) {
  // At a luminance of 0.18 white and black stand out about equally: 1.05 / 0.23 is 4.57 and 0.23 /
  // 0.05 is 4.6.
  const QColor towards = Luminance(ground) < 0.18 ? Qt::white : Qt::black;
  constexpr int steps = 20;
  QColor readable = text;
  for (int step = 1; step <= steps && Contrast(readable, ground) < least; ++step) {
    // Mixed from the original text each time, so step 5 is a quarter of the way. Step 20 is pure
    // white or black, returned even if it falls short of `least`.
    readable = Mixed(text, towards, static_cast<double>(step) / steps);
  }
  return readable;
}

void SetTextColor(QWidget& control, const QColor& color) {
  QPalette colored = control.palette();
  colored.setColor(control.foregroundRole(), color);
  control.setPalette(colored);
}

void SetBackgroundColor(QWidget& control, const QColor& color) {
  QPalette colored = control.palette();
  colored.setColor(control.backgroundRole(), color);
  control.setPalette(colored);
  // Without this a plain child widget leaves its ground to its parent and the new colour would not
  // show.
  control.setAutoFillBackground(true);
}

}  // namespace toolkit
