#include "toolkit/text_viewer.h"

#include "toolkit/application.h"
#include "toolkit/code_page.h"

namespace toolkit {

TextViewer::TextViewer(QWidget* parent, int left, int top, int width, int height) : QPlainTextEdit(parent) {
  setReadOnly(true);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setFont(UiFont(11, true));
  setGeometry(left, top, width, height);
}

void TextViewer::SetText(const std::string& bytes) {
  // Help files come from Windows: CR LF ends a line, and so does a lone CR.
  QString text = ToDisplay(bytes, codePage_);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  setPlainText(text);
}

}  // namespace toolkit
