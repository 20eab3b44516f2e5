#pragma once
// An editable drop-down box whose text is exactly what was set or typed. Qt's editable combo box
// completes typed text, adds it to the list on Enter and picks the first entry when an empty list
// is filled; this one does none of that. Texts are bytes in its code page (Western1252 unless set).

#include <QComboBox>
#include <string>
#include <vector>

#include "toolkit/code_page.h"
#include "toolkit/handler.h"

namespace toolkit {

class ComboBox : public QComboBox {
 public:
  ComboBox(QWidget* parent, int left, int top, int width, int height = 21);

  void SetCodePage(CodePage codePage) { codePage_ = codePage; }

  // Empties the list and the text.
  void Clear();
  // Appends the entries in one step; the text stays as it was.
  void AddItems(const std::vector<std::string>& items);
  // The text stays as it was, even when it came from that entry.
  void SetItemText(int index, const std::string& text);
  int Count() const { return count(); }
  std::string ItemText(int index) const;

  std::string Text() const;
  // Shows the text from its start; this does not count as a change.
  void SetText(const std::string& text);

  // Runs when the user types or chooses an entry, never when code changes the box.
  void SetOnChange(Handler handler) { onChange_ = std::move(handler); }

 private:
  void KeepTextWhile(const std::function<void()>& change);

  CodePage codePage_ = CodePage::Western1252;
  Handler onChange_;
};

}  // namespace toolkit
