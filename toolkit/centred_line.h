#pragma once
// One line of text centred in a box of fixed size, for texts that imitate another program's look:
// the letters can be spaced so that the line spans the width that program would draw it at. The
// text stays real text: screen readers read it and the mouse can select it for the clipboard.

#include <QLabel>
#include <string>

namespace toolkit {

class CentredLine : public QLabel {
 public:
  CentredLine(QWidget* parent, int left, int top, int width, int height);

  // Bytes in Western1252, shown as they are. With a span, the letters are spaced (closer or
  // further apart) so that the text is about `span` pixels wide; 0 keeps the font's own spacing.
  // A text that would still be wider than the box is drawn narrower, so that all of it shows.
  void SetText(const std::string& text, int span = 0);
  std::string Text() const;

  // Both keep the text and its span.
  void SetFont(const QFont& font);
  void SetStruckOut(bool struckOut);

 private:
  void Fit();

  QFont font_;
  int span_ = 0;
};

}  // namespace toolkit
