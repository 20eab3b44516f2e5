#pragma once
// Follows what the user (or code) changes in the controls of a window, for a view that shows what
// they would make: the handler runs once, at the next turn of the event loop, however many changes
// came in between, so that a command that sets many texts is answered once.

#include <QObject>
#include <QTimer>

#include "toolkit/handler.h"

namespace toolkit {

class ChangeWatch : public QObject {
 public:
  // The handler runs guarded.
  ChangeWatch(QObject* parent, Handler onChange);

  // Every edit box, combo box, radio button and check box in `window` (and its panels, not in the
  // windows it owns) that exists now: a change of text, of the selected button or of a check mark.
  void WatchControlsOf(QWidget& window);
  // Each time the window is closed or hidden, as after a modal window that changed what is shown.
  void WatchClosingOf(QWidget& window);
  // As if a control had changed.
  void Request();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Handler onChange_;
  QTimer pending_;
};

}  // namespace toolkit
