#include "toolkit/edit_box.h"

#include <QValidator>
#include <algorithm>

namespace toolkit {

// A validator, not QLineEdit's own maximum length, because that one also cuts text set by code and
// lets a text that is already too long grow further. Every user edit is seen here as its result,
// compared with the text before it: what the edit inserted is cut to the room left, as a
// length-limited edit box does with a long paste, so the text never grows beyond the limit and a
// longer text set by code can only become shorter.
class EditBox::InputRules : public QValidator {
 public:
  explicit InputRules(QObject* parent) : QValidator(parent) {}

  State validate(QString& input, int& cursor) const override {
    // The box sets a text its rules changed once more, and that text comes back here as it is.
    if (input != produced) {
      entered = input;
      typed = !settingByCode;
    }
    if (upperCase) input = UpperCaseIn(input, codePage);
    if (maxLength > 0 && !settingByCode) KeepWithinMaximum(input, cursor);
    produced = input;
    return Acceptable;
  }

  int maxLength = 0;
  bool upperCase = false;
  bool settingByCode = false;
  CodePage codePage = CodePage::Western1252;
  // The text as it was before the edit being validated.
  QString before;
  // The last edit's text before the rules changed it, what they made of it, and whether it was the
  // user's.
  mutable QString entered;
  mutable QString produced;
  mutable bool typed = false;

 private:
  // The edit replaced the middle of `before` by the middle of `input`; the unchanged end lies after
  // the cursor, which stands behind the inserted characters.
  void KeepWithinMaximum(QString& input, int& cursor) const {
    const qsizetype shorter = std::min(before.size(), input.size());
    qsizetype end = 0;
    const qsizetype endLimit = std::min<qsizetype>(shorter, input.size() - cursor);
    while (end < endLimit && before[before.size() - 1 - end] == input[input.size() - 1 - end]) ++end;
    qsizetype start = 0;
    while (start < shorter - end && before[start] == input[start]) ++start;

    const qsizetype inserted = input.size() - start - end;
    const qsizetype room = std::max<qsizetype>(0, maxLength - (start + end));
    if (inserted <= room) return;
    input.remove(start + room, inserted - room);
    cursor = static_cast<int>(start + room);
  }
};

EditBox::EditBox(QWidget* parent, int left, int top, int width, int height)
    : QLineEdit(parent), rules_(new InputRules(this)) {
  setValidator(rules_);
  setGeometry(left, top, width, height);
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { rules_->before = text; });
}

void EditBox::SetText(const std::string& text) {
  rules_->settingByCode = true;
  setText(ToDisplay(text, rules_->codePage));
  rules_->settingByCode = false;
  // Also where the box holds that text already and nothing was validated.
  rules_->entered = rules_->produced = this->text();
  rules_->typed = false;
  setCursorPosition(0);
}

std::string EditBox::Text() const { return FromDisplay(text(), rules_->codePage); }

QString EditBox::EnteredText() const { return rules_->entered; }

bool EditBox::Typed() const { return rules_->typed; }

int EditBox::UnheldCharacters() const {
  int unheld = 0;
  for (const char32_t character : text().toUcs4()) {
    if (!ByteOfCharacter(character, rules_->codePage)) ++unheld;
  }
  return unheld;
}

void EditBox::SetMaxLength(int maxLength) { rules_->maxLength = maxLength; }

void EditBox::SetUpperCase(bool upperCase) { rules_->upperCase = upperCase; }

void EditBox::SetCodePage(CodePage codePage) { rules_->codePage = codePage; }

}  // namespace toolkit
