#pragma once
// A number between a least and a most, typed or stepped with the arrows, the keys or the wheel
// (the wheel only while it has the focus).

#include <QSpinBox>

#include "toolkit/handler.h"

namespace toolkit {

class SpinBox : public QSpinBox {
 public:
  SpinBox(QWidget* parent, int left, int top, int width, int height = 21);

  int Value() const { return value(); }
  // Sets the range and the value, kept within it; this is no change.
  void SetRange(int least, int most, int value);
  void SetValue(int value);

  // Runs when the user changes the number; never for code.
  void SetOnChange(Handler handler) { onChange_ = std::move(handler); }

 protected:
  void wheelEvent(QWheelEvent* event) override;

 private:
  Handler onChange_;
};

}  // namespace toolkit
