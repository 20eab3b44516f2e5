#pragma once
// A drop-down list to choose one of its entries from; nothing can be typed into it. Entries are
// bytes in Western1252. Like the editable box, it takes the wheel only while it has the focus.

#include <QComboBox>
#include <string>
#include <vector>

#include "toolkit/handler.h"

namespace toolkit {

class ChoiceBox : public QComboBox {
  // Its class name tells screen readers apart from Qt's own (accessible_roles.h).
  Q_OBJECT

 public:
  ChoiceBox(QWidget* parent, int left, int top, int width, int height = 21);

  // Replaces the entries and chooses the first (none for an empty list); this is no change.
  void SetItems(const std::vector<std::string>& items);
  int Count() const { return count(); }
  std::string ItemText(int index) const;
  // The entry chosen, -1 for none.
  int ItemIndex() const { return currentIndex(); }
  // Chooses the entry (-1: none); this is no change.
  void SetItemIndex(int index);

  // Runs when the user chooses an entry, by the list, the wheel or the keys; never for code.
  void SetOnChange(Handler handler) { onChange_ = std::move(handler); }

  // Opens the list at least as wide as its widest entry.
  void showPopup() override;

 protected:
  void wheelEvent(QWheelEvent* event) override;

 private:
  Handler onChange_;
};

}  // namespace toolkit
