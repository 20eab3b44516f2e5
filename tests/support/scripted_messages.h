/*
 * Takes over as the toolkit's message driver from construction to destruction, adding each message
 * to a list that tests read through Shown() and empty with Clear().
 */
#pragma once
// While it lives, message boxes are recorded instead of shown.

#include <ostream>
#include <vector>

#include "toolkit/message_box.h"

class ScriptedMessages : public toolkit::MessageDriver {
 public:
  ScriptedMessages() : previous_(toolkit::SetMessageDriver(this)) {}
  // Nested recorders must end in reverse order of creation, since each puts back the driver it
  // replaced.
  ~ScriptedMessages() override { toolkit::SetMessageDriver(previous_); }
  ScriptedMessages(const ScriptedMessages&) = delete;
  ScriptedMessages& operator=(const ScriptedMessages&) = delete;

  void Show(const toolkit::Message& message) override { shown_.push_back(message); }
  const std::vector<toolkit::Message>& Shown() const { return shown_; }
  void Clear() { shown_.clear(); }

 private:
  toolkit::MessageDriver* previous_;
  std::vector<toolkit::Message> shown_;
};

namespace toolkit {
bool operator==(const Message& a, const Message& b);
void PrintTo(const Message& message, std::ostream* out);
}  // namespace toolkit
