/*
 * Shows a centred line of text drawn out or squeezed to a width by letter spacing. Each setter
 * ends in Fit, which starts again from font_, the font before fitting, so spacing from an earlier
 * fit is not added to.
 */
#include "toolkit/centred_line.h"

#include <QFontMetricsF>
#include <algorithm>

#include "toolkit/code_page.h"

namespace toolkit {

CentredLine::CentredLine(QWidget* parent, int left, int top, int width, int height) : QLabel(parent), font_(font()) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  setTextInteractionFlags(Qt::TextSelectableByMouse);
  setGeometry(left, top, width, height);
}

void CentredLine::SetText(const std::string& text, int span) {
  span_ = span;
  setText(ToDisplay(text, CodePage::Western1252));
  Fit();
}

std::string CentredLine::Text() const { return FromDisplay(text(), CodePage::Western1252); }

void CentredLine::SetFont(const QFont& font) {
  // A new font keeps the strike-out set before it.
  const bool struckOut = font_.strikeOut();
  font_ = font;
  font_.setStrikeOut(struckOut);
  Fit();
}

void CentredLine::SetStruckOut(bool struckOut) {
  font_.setStrikeOut(struckOut);
  Fit();
}

void CentredLine::Fit() {
  QFont fitted = font_;
  const QString shown = text();
  const auto letters = static_cast<qreal>(shown.size());
  if (letters > 0) {
    const qreal natural = QFontMetricsF(font_).horizontalAdvance(shown);
    const qreal wanted = span_ > 0 ? span_ : natural;
    const qreal room = std::min<qreal>(wanted, width());
    // Ten letters 100 wide with a span of 120 get 2 pixels each; in a label 90 wide they get -1.
    if (room != natural) fitted.setLetterSpacing(QFont::AbsoluteSpacing, (room - natural) / letters);
  }
  setFont(fitted);
}

}  // namespace toolkit
