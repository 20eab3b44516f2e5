#pragma once
// A one-line edit box. Its text is bytes in its code page (Western1252 unless set).

#include <QLineEdit>
#include <string>

#include "toolkit/code_page.h"

namespace toolkit {

class EditBox : public QLineEdit {
 public:
  EditBox(QWidget* parent, int left, int top, int width, int height = 21);

  // Shows the text from its start, also when it is longer than the maximum length.
  void SetText(const std::string& text);
  std::string Text() const;
  // How many characters of the text its code page cannot hold: Text() gives each as "?".
  int UnheldCharacters() const;
  // The text as the user last entered it, before the box made its letters capitals or cut it to its
  // maximum length; the text itself once code has set it.
  QString EnteredText() const;
  // Whether the text is the user's, typed or pasted, rather than set by code. (QLineEdit's own
  // modified state is lost whenever the box's rules change what was entered.)
  bool Typed() const;

  // Limits what the user enters (0 means no limit): typed or pasted text keeps as much of its start
  // as fits. Text set by code may be longer; the user can shorten it, never lengthen it.
  void SetMaxLength(int maxLength);
  // Letters become upper case as they are entered.
  void SetUpperCase(bool upperCase);
  void SetCodePage(CodePage codePage);

 private:
  class InputRules;

  InputRules* rules_;
};

}  // namespace toolkit
