#pragma once
// While it lives, message boxes are recorded instead of shown, and questions take their answers from
// a script:
//
//   ScriptedMessages messages;
//   messages.AnswerNext(false);
//   form.BitBtn2->click();  // a question asked is answered No, and recorded as a box shown
//
// A question asked with no answer left, and an answer that no question took, fail the test.

#include <deque>
#include <ostream>
#include <vector>

#include "toolkit/message_box.h"

class ScriptedMessages : public toolkit::MessageDriver {
 public:
  ScriptedMessages() : previous_(toolkit::SetMessageDriver(this)) {}
  ~ScriptedMessages() override;
  ScriptedMessages(const ScriptedMessages&) = delete;
  ScriptedMessages& operator=(const ScriptedMessages&) = delete;

  void Show(const toolkit::Message& message) override { shown_.push_back(message); }
  bool Ask(const toolkit::Message& question) override;
  toolkit::SaveAnswer AskToSave(const toolkit::Message& question) override;
  // The next question gets this answer: true for Yes.
  void AnswerNext(bool yes) { answers_.push_back(yes); }
  // The next question about unsaved changes gets this answer.
  void AnswerSaveNext(toolkit::SaveAnswer answer) { saveAnswers_.push_back(answer); }
  const std::vector<toolkit::Message>& Shown() const { return shown_; }
  void Clear() { shown_.clear(); }

 private:
  toolkit::MessageDriver* previous_;
  std::vector<toolkit::Message> shown_;
  std::deque<bool> answers_;
  std::deque<toolkit::SaveAnswer> saveAnswers_;
};

namespace toolkit {
bool operator==(const Message& a, const Message& b);
void PrintTo(const Message& message, std::ostream* out);
}  // namespace toolkit
