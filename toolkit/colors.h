#pragma once

#include <QColor>

class QWidget;

namespace toolkit {

// The colour a label, radio button or check box draws its text in.
void SetTextColor(QWidget& control, const QColor& color);

// The colour a panel or window fills its background with; its children keep their own.
void SetBackgroundColor(QWidget& control, const QColor& color);

}  // namespace toolkit
