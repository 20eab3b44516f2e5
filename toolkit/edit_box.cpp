#include "toolkit/edit_box.h"

#include <QValidator>

namespace toolkit {

// A validator, not QLineEdit's own maximum length, because that one also cuts text set by code.
// Qt undoes a user edit that the validator calls invalid, and keeps text set by code as it is.
class EditBox::InputRules : public QValidator {
 public:
  explicit InputRules(QObject* parent) : QValidator(parent) {}

  State validate(QString& input, int&) const override {
    if (upperCase) input = UpperCaseIn(input, codePage);
    return maxLength > 0 && input.size() > maxLength ? Invalid : Acceptable;
  }

  int maxLength = 0;
  bool upperCase = false;
  CodePage codePage = CodePage::Western1252;
};

EditBox::EditBox(QWidget* parent, int left, int top, int width, int height)
    : QLineEdit(parent), rules_(new InputRules(this)) {
  setValidator(rules_);
  setGeometry(left, top, width, height);
}

void EditBox::SetText(const std::string& text) {
  setText(ToDisplay(text, rules_->codePage));
  setCursorPosition(0);
}

std::string EditBox::Text() const { return FromDisplay(text(), rules_->codePage); }

void EditBox::SetMaxLength(int maxLength) { rules_->maxLength = maxLength; }

void EditBox::SetUpperCase(bool upperCase) { rules_->upperCase = upperCase; }

void EditBox::SetCodePage(CodePage codePage) { rules_->codePage = codePage; }

}  // namespace toolkit
