#pragma once

#include <QColor>

class QWidget;

namespace toolkit {

// The colour a label, radio button or check box draws its text in.
void SetTextColor(QWidget& control, const QColor& color);

// The colour a panel or window fills its background with; its children keep their own.
void SetBackgroundColor(QWidget& control, const QColor& color);

// How far apart two colours are to the eye: 1 for the same, 21 for black on white (the ratio of
// their relative luminances, each plus 0.05).
double Contrast(const QColor& a, const QColor& b);

// The text colour as it is where it stands out from the ground by at least `least`, else mixed
// towards white on a dark ground (or black on a light one) until it does.
QColor ReadableOn(const QColor& text, const QColor& ground, double least = 4.5);

}  // namespace toolkit
