#pragma once
// Push buttons, radio buttons and check boxes. Captions are bytes in Western1252; "&L" makes Alt+L
// the button's accelerator and "&&" shows a single "&".

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <string>

#include "toolkit/handler.h"

namespace toolkit {

class Button : public QPushButton {
 public:
  Button(QWidget* parent, int left, int top, int width, const std::string& caption, int height = 25);

  void SetCaption(const std::string& caption);
  // Runs on a click, on Space or Enter while the button has the focus, and on its accelerator.
  void SetOnClick(Handler handler) { onClick_ = std::move(handler); }

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Handler onClick_;
};

// The radio buttons with the same parent form one group, which starts with none selected. As in
// the desktop's own groups, Tab stops at the selected button only (at the first one made while none
// is selected), and the arrow keys move within the group.
class RadioButton : public QRadioButton {
 public:
  RadioButton(QWidget* parent, int left, int top, int width, const std::string& caption, int height = 17);

  bool Checked() const { return isChecked(); }
  // Selecting runs the click handler when the button was not selected yet; an exception from the
  // handler goes to the caller. Clearing the selected button leaves the group with none selected.
  void SetChecked(bool checked);
  // Runs when the button becomes selected, and only then: not when the selected button is clicked
  // again, not when a sibling takes the selection.
  void SetOnClick(Handler handler) { onClick_ = std::move(handler); }

 protected:
  void focusInEvent(QFocusEvent* event) override;

 private:
  void MoveTabStopToSelection() const;

  Handler onClick_;
  bool checkingByCode_ = false;
};

class CheckBox : public QCheckBox {
 public:
  CheckBox(QWidget* parent, int left, int top, int width, const std::string& caption, int height = 17);

  bool Checked() const { return isChecked(); }
  void SetChecked(bool checked) { setChecked(checked); }
};

}  // namespace toolkit
