#include "toolkit/combo_box.h"

#include <QLineEdit>

namespace toolkit {

ComboBox::ComboBox(QWidget* parent, int left, int top, int width, int height) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
  // When editing finishes (Enter, leaving the box) Qt looks the typed text up in the list, selects
  // the entry it finds and reports that as a choice: the user chose nothing.
  disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
  setGeometry(left, top, width, height);

  connect(lineEdit(), &QLineEdit::textEdited, this, [this] { RunGuarded(onChange_); });
  connect(this, &QComboBox::activated, this, [this] { RunGuarded(onChange_); });
}

void ComboBox::Clear() {
  clear();
  clearEditText();
}

void ComboBox::AddItems(const std::vector<std::string>& items) {
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(items.size()));
  for (const std::string& item : items) texts << ToDisplay(item, codePage_);
  KeepTextWhile([&] { addItems(texts); });
}

void ComboBox::SetItemText(int index, const std::string& text) {
  KeepTextWhile([&] { setItemText(index, ToDisplay(text, codePage_)); });
}

std::string ComboBox::ItemText(int index) const { return FromDisplay(itemText(index), codePage_); }

std::string ComboBox::Text() const { return FromDisplay(currentText(), codePage_); }

void ComboBox::SetText(const std::string& text) {
  setEditText(ToDisplay(text, codePage_));
  lineEdit()->setCursorPosition(0);
}

void ComboBox::KeepTextWhile(const std::function<void()>& change) {
  const QString text = currentText();
  const int cursor = lineEdit()->cursorPosition();
  change();
  setEditText(text);
  lineEdit()->setCursorPosition(cursor);
}

}  // namespace toolkit
