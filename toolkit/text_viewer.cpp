#include "toolkit/text_viewer.h"

#include <QFile>
#include <stdexcept>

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

void TextViewer::LoadFromFile(const std::string& path) {
  clear();
  QFile file(QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size()))));
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("Cannot open file " + path);
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) throw std::runtime_error("Cannot open file " + path);
  // Help files come from Windows: CR LF ends a line, and so does a lone CR.
  QString text = ToDisplay(bytes.toStdString(), CodePage::EastEuropean1250);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  setPlainText(text);
}

}  // namespace toolkit
