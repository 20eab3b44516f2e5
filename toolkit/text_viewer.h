#pragma once
// A read-only viewer of plain text, wrapped at its width, in the bold program font and the East
// European code page unless set otherwise.

#include <QPlainTextEdit>
#include <string>

#include "toolkit/code_page.h"

namespace toolkit {

class TextViewer : public QPlainTextEdit {
 public:
  TextViewer(QWidget* parent, int left, int top, int width, int height);

  // Replaces the text with the bytes of a text file, whose lines may end in CR LF, LF or CR.
  void SetText(const std::string& bytes);
  void Clear() { clear(); }
  // For the texts set after it.
  void SetCodePage(CodePage codePage) { codePage_ = codePage; }

 private:
  CodePage codePage_ = CodePage::EastEuropean1250;
};

}  // namespace toolkit
