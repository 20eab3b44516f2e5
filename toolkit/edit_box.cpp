#include "toolkit/edit_box.h"

#include <QValidator>
#include <algorithm>

namespace toolkit {

// A validator, not QLineEdit's own maximum length, because that one also cuts text set by code.
// Qt undoes a user edit that the validator calls invalid, but only while the text before it was
// valid: a longer text set by code must count as valid, or the user could lengthen it further.
class EditBox::InputRules : public QValidator {
 public:
  explicit InputRules(QObject* parent) : QValidator(parent) {}

  State validate(QString& input, int&) const override {
    if (upperCase) input = UpperCaseIn(input, codePage);
    const qsizetype allowed = std::max<qsizetype>(maxLength, lengthSetByCode);
    return maxLength > 0 && input.size() > allowed ? Invalid : Acceptable;
  }

  int maxLength = 0;
  qsizetype lengthSetByCode = 0;
  bool upperCase = false;
  CodePage codePage = CodePage::Western1252;
};

EditBox::EditBox(QWidget* parent, int left, int top, int width, int height)
    : QLineEdit(parent), rules_(new InputRules(this)) {
  setValidator(rules_);
  setGeometry(left, top, width, height);
}

void EditBox::SetText(const std::string& text) {
  const QString shown = ToDisplay(text, rules_->codePage);
  rules_->lengthSetByCode = shown.size();
  setText(shown);
  setCursorPosition(0);
}

std::string EditBox::Text() const { return FromDisplay(text(), rules_->codePage); }

void EditBox::SetMaxLength(int maxLength) { rules_->maxLength = maxLength; }

void EditBox::SetUpperCase(bool upperCase) { rules_->upperCase = upperCase; }

void EditBox::SetCodePage(CodePage codePage) { rules_->codePage = codePage; }

}  // namespace toolkit
