#pragma once
// A read-only viewer of a plain text file, wrapped at its width, in the bold program font and the
// East European code page.

#include <QPlainTextEdit>
#include <string>

namespace toolkit {

class TextViewer : public QPlainTextEdit {
 public:
  TextViewer(QWidget* parent, int left, int top, int width, int height);

  // Replaces the text with the file's. Throws std::runtime_error("Cannot open file " + path) when
  // the file cannot be read, and then shows no text.
  void LoadFromFile(const std::string& path);
  void Clear() { clear(); }
};

}  // namespace toolkit
