#pragma once
// Static text. Texts are bytes in Western1252 and are shown as they are: no markup, no accelerator.

#include <QLabel>
#include <string>

namespace toolkit {

class Label : public QLabel {
 public:
  // One line, as wide and as high as its text.
  Label(QWidget* parent, int left, int top, const std::string& text);
  // Wrapped at the box's width, from its top left corner.
  Label(QWidget* parent, int left, int top, int width, int height, const std::string& text);

  void SetText(const std::string& text);
  std::string Text() const;
  void SetFont(const QFont& font);

 private:
  void FitToText();

  bool wrapped_;
};

}  // namespace toolkit
