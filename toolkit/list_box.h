#pragma once
// A list of entries, several in view at once, to choose one from. Entries are bytes in Western1252.

#include <QListWidget>
#include <string>
#include <vector>

#include "toolkit/handler.h"

namespace toolkit {

class ListBox : public QListWidget {
 public:
  ListBox(QWidget* parent, int left, int top, int width, int height);

  // Replaces the entries, with none chosen; this is no change.
  void SetItems(const std::vector<std::string>& items);
  int Count() const { return count(); }
  std::string ItemText(int index) const;
  // The entry chosen, -1 for none.
  int ItemIndex() const { return currentRow(); }
  // Chooses the entry (-1: none) and brings it into view; this is no change.
  void SetItemIndex(int index);

  // Runs when the user chooses another entry, by a click or the keys; never for code.
  void SetOnChange(Handler handler) { onChange_ = std::move(handler); }

 protected:
  void focusInEvent(QFocusEvent* event) override;

 private:
  Handler onChange_;
};

}  // namespace toolkit
