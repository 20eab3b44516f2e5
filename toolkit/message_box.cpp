/*
 * Shows the program's message boxes and questions through one current driver. The free functions
 * join a text with its kind and the application title and hand it to Driver(), which picks the
 * driver set by SetMessageDriver, or the Qt one when none is set. The Qt driver builds a box for
 * each call, waits for it to close and turns the button pressed into a bool or a SaveAnswer. A
 * replacement driver is held as a plain pointer and not owned here, so it must outlive its use.
 */
#include "toolkit/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include "toolkit/application.h"
#include "toolkit/code_page.h"

namespace toolkit {
namespace {

// A box of the application's window, its text shown as it is.
class Box : public QMessageBox {
 public:
  Box(Icon icon, const Message& message, StandardButtons buttons)
      : QMessageBox(icon, ToDisplay(message.title, CodePage::Western1252),
                    ToDisplay(message.text, CodePage::Western1252), buttons, QApplication::activeWindow()) {
    // Plain text keeps a message with < or & in it from being read as markup, which Qt's automatic
    // format could do.
    setTextFormat(Qt::PlainText);
  }
};

class QtMessageDriver : public MessageDriver {
 public:
  void Show(const Message& message) override {
    Box(message.kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon, message, QMessageBox::Ok)
        .exec();
  }

  bool Ask(const Message& question) override {
    // The question may replace a file: Enter and closing the box answer No.
    Box box(QMessageBox::Question, question, QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
  }

  SaveAnswer AskToSave(const Message& question) override {
    Box box(QMessageBox::Question, question, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    // Qt gives these two no access key; with them the keyboard alone answers (S or D, with or without
    // Alt), as Escape does for Cancel.
    box.button(QMessageBox::Save)->setText(QStringLiteral("&Save"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("&Discard"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
      case QMessageBox::Save: return SaveAnswer::Save;
      case QMessageBox::Discard: return SaveAnswer::Discard;
      // An answer other than Save or Discard counts as Cancel, the one that neither saves nor
      // discards.
      default: return SaveAnswer::Cancel;
    }
  }
};

MessageDriver*& CurrentDriver() {
  static MessageDriver* driver = nullptr;
  return driver;
}

MessageDriver& Driver() {
  static QtMessageDriver qtDriver;
  MessageDriver* driver = CurrentDriver();
  return driver ? *driver : qtDriver;
}

void Show(MessageKind kind, const std::string& text) { Driver().Show({kind, ApplicationTitle(), text}); }

}  // namespace

MessageDriver* SetMessageDriver(MessageDriver* driver) {
  MessageDriver* previous = CurrentDriver();
  CurrentDriver() = driver;
  return previous;
}

void ShowMessage(const std::string& text) { Show(MessageKind::Plain, text); }

void ShowError(const std::string& text) { Show(MessageKind::Error, ErrorBoxText(text)); }

bool AskYesNo(const std::string& text) { return Driver().Ask({MessageKind::Question, ApplicationTitle(), text}); }

SaveAnswer AskSaveChanges(const std::string& text) {
  return Driver().AskToSave({MessageKind::SaveQuestion, ApplicationTitle(), text});
}

std::string ErrorBoxText(const std::string& text) {
  // The cast keeps bytes from 0x80 up above '.', where a signed char would make them negative.
  // "Not found" ends in 'd' (100, above 46) and gets a full stop; "Stop!" ends in '!' (33) and
  // stays as it is.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') return text + ".";
  return text;
}

}  // namespace toolkit
