#pragma once
// Frames that group controls: the bevelled frame drawn behind them and the panel that holds them.

#include <QFrame>

namespace toolkit {

// A lowered, etched frame. It stays behind the controls it surrounds and lets every click through,
// whenever it is created.
class Bevel : public QFrame {
 public:
  Bevel(QWidget* parent, int left, int top, int width, int height);
};

// A raised outer and a lowered inner bevel, without a caption. Its children are placed in its own
// client coordinates.
class Panel : public QWidget {
 public:
  Panel(QWidget* parent, int left, int top, int width, int height);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace toolkit
