/*
 * Yes-or-no questions and questions to save draw on separate queues, so an answer scripted for one
 * kind is not used up by the other. Boxes and both kinds of question share one record, which keeps
 * the order they came in.
 */
#include "support/scripted_messages.h"

#include <gtest/gtest.h>

ScriptedMessages::~ScriptedMessages() {
  toolkit::SetMessageDriver(previous_);
  EXPECT_TRUE(answers_.empty()) << answers_.size() << " scripted answer(s) were never asked for.";
  EXPECT_TRUE(saveAnswers_.empty()) << saveAnswers_.size() << " scripted answer(s) to save were never asked for.";
}

bool ScriptedMessages::Ask(const toolkit::Message& question) {
  shown_.push_back(question);
  if (answers_.empty()) {
    ADD_FAILURE() << "A question with no scripted answer: " << testing::PrintToString(question);
    // The test runs on after the failure, with the question answered No.
    return false;
  }
  const bool yes = answers_.front();
  answers_.pop_front();
  return yes;
}

toolkit::SaveAnswer ScriptedMessages::AskToSave(const toolkit::Message& question) {
  shown_.push_back(question);
  // The question is already recorded here, so Shown() includes it even when the script has run
  // out.
  if (saveAnswers_.empty()) {
    ADD_FAILURE() << "A question to save with no scripted answer: " << testing::PrintToString(question);
    return toolkit::SaveAnswer::Cancel;
  }
  const toolkit::SaveAnswer answer = saveAnswers_.front();
  saveAnswers_.pop_front();
  return answer;
}

namespace toolkit {

bool operator==(const Message& a, const Message& b) {
  return a.kind == b.kind && a.title == b.title && a.text == b.text;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Message.
void PrintTo(const Message& message, std::ostream* out) {
  const char* kind = message.kind == MessageKind::Error          ? "error box"
                     : message.kind == MessageKind::Question     ? "question"
                     : message.kind == MessageKind::SaveQuestion ? "question to save"
                                                                 : "message box";
  *out << kind << " titled \"" << message.title << "\": \"" << message.text << '"';
}

}  // namespace toolkit
