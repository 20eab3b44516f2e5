#pragma once
// Modal windows block the test that opens them. DuringNextModal runs a callback inside the next
// modal loop, with the modal window, so the test can drive that window and close it:
//
//   DuringNextModal help([](QWidget& window) { ...; static_cast<toolkit::Form&>(window).Close(); });
//   form.Button3->click();  // returns once the window is closed
//   EXPECT_TRUE(help.Ran());
//
// The callback must close the window; one left open is closed for it and fails the test, so that a
// failing callback cannot hang the run.

#include <QTimer>
#include <functional>

class QWidget;

class DuringNextModal {
 public:
  explicit DuringNextModal(std::function<void(QWidget&)> callback);
  DuringNextModal(const DuringNextModal&) = delete;
  DuringNextModal& operator=(const DuringNextModal&) = delete;

  bool Ran() const { return ran_; }

 private:
  void RunIfModal();

  std::function<void(QWidget&)> callback_;
  QTimer poll_;
  bool ran_ = false;
};
