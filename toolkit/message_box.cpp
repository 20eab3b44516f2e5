/*
 * Shows plain and error boxes along one path. The public functions pick the kind and the text,
 * then Show() adds the application title and passes the message to the installed driver, or to the
 * Qt one when none is installed. The installed driver is borrowed, so it must stay alive until it
 * is replaced.
 */
#include "toolkit/message_box.h"

#include <QApplication>
#include <QMessageBox>

#include "toolkit/application.h"
#include "toolkit/code_page.h"

namespace toolkit {
namespace {

class QtMessageDriver : public MessageDriver {
 public:
  void Show(const Message& message) override {
    const QMessageBox::Icon icon =
        message.kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon;
    QMessageBox box(icon, ToDisplay(message.title, CodePage::Western1252),
                    ToDisplay(message.text, CodePage::Western1252), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
  }
};

MessageDriver*& CurrentDriver() {
  static MessageDriver* driver = nullptr;
  return driver;
}

void Show(MessageKind kind, const std::string& text) {
  static QtMessageDriver qtDriver;
  MessageDriver* driver = CurrentDriver();
  (driver ? *driver : qtDriver).Show({kind, ApplicationTitle(), text});
}

}  // namespace

MessageDriver* SetMessageDriver(MessageDriver* driver) {
  MessageDriver* previous = CurrentDriver();
  CurrentDriver() = driver;
  return previous;
}

void ShowMessage(const std::string& text) { Show(MessageKind::Plain, text); }

void ShowError(const std::string& text) { Show(MessageKind::Error, ErrorBoxText(text)); }

std::string ErrorBoxText(const std::string& text) {
  // The cast keeps bytes from 0x80 up above "." where char is signed. "Failed" ends in 100 > 46
  // and becomes "Failed."; "Done!" ends in 33 and stays.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') return text + ".";
  return text;
}

}  // namespace toolkit
