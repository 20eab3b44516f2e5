/*
 * Shows code-page text in two layouts: one label resizes itself to its text, the other wraps
 * inside a fixed box.
 */
#include "toolkit/label.h"

#include "toolkit/code_page.h"

namespace toolkit {

Label::Label(QWidget* parent, int left, int top, const std::string& text) : QLabel(parent), wrapped_(false) {
  // Qt's default would guess from the content and could render tags as markup.
  setTextFormat(Qt::PlainText);
  move(left, top);
  SetText(text);
}

Label::Label(QWidget* parent, int left, int top, int width, int height, const std::string& text)
    : QLabel(parent), wrapped_(true) {
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setGeometry(left, top, width, height);
  SetText(text);
}

void Label::SetText(const std::string& text) {
  setText(ToDisplay(text, CodePage::Western1252));
  FitToText();
}

std::string Label::Text() const { return FromDisplay(text(), CodePage::Western1252); }

void Label::SetFont(const QFont& font) {
  setFont(font);
  FitToText();
}

// Runs after every text or font change made through this class; a wrapped label keeps its given
// box.
void Label::FitToText() {
  if (!wrapped_) adjustSize();
}

}  // namespace toolkit
