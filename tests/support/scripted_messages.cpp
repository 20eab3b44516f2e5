/*
 * Compares messages by kind, title and text and words them for failure output, in namespace
 * toolkit so that argument-dependent lookup finds both.
 */
#include "support/scripted_messages.h"

namespace toolkit {

bool operator==(const Message& a, const Message& b) {
  return a.kind == b.kind && a.title == b.title && a.text == b.text;
}

void PrintTo(const Message& message, std::ostream* out) {
  *out << (message.kind == MessageKind::Error ? "error box" : "message box") << " titled \"" << message.title
       << "\": \"" << message.text << '"';
}

}  // namespace toolkit
