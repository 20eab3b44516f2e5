#pragma once
// An editable drop-down box whose text is exactly what was set or typed. Qt's editable combo box
// completes typed text, adds it to the list on Enter, picks the first entry when an empty list is
// filled, takes wheel turns without the focus and steps from an entry the text may no longer show;
// this one does none of that. Texts are bytes in its code page (Western1252 unless set).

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

  // Runs when the user types or chooses an entry (from the list, by the wheel or by the arrow
  // keys), never when code changes the box.
  void SetOnChange(Handler handler) { onChange_ = std::move(handler); }

  // Opens the list with the entry shown current, and at least as wide as its widest entry.
  void showPopup() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void KeepTextWhile(const std::function<void()>& change);
  // The entry whose text the box shows, or -1.
  int ShownEntry() const;
  // Chooses the entry next to the one shown (the first when none is shown).
  void Step(int direction);
  void WidenListToEntries();

  CodePage codePage_ = CodePage::Western1252;
  Handler onChange_;
};

}  // namespace toolkit
