#pragma once
// A read-only viewer of plain text, wrapped at its width, in the bold program font and the East
// European code page.

#include <QPlainTextEdit>
#include <string>

namespace toolkit {

class TextViewer : public QPlainTextEdit {
 public:
  TextViewer(QWidget* parent, int left, int top, int width, int height);

  // Replaces the text with the bytes of a text file, whose lines may end in CR LF, LF or CR.
  void SetText(const std::string& bytes);
  void Clear() { clear(); }
};

}  // namespace toolkit
