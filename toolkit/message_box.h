#pragma once
// The message boxes of the program, and its one question. They are shown through a replaceable
// driver, so that a test can read what would have been shown, and answer the question, instead of a
// real box.

#include <string>

namespace toolkit {

enum class MessageKind {
  Plain,         // no icon
  Error,         // error icon
  Question,      // question icon, Yes and No
  SaveQuestion,  // question icon, Save, Discard and Cancel
};

// The answers to the question before unsaved changes are lost.
enum class SaveAnswer { Save, Discard, Cancel };

// What one box shows; both texts are bytes in Western1252. Every box but a question has one OK
// button.
struct Message {
  MessageKind kind;
  std::string title;
  std::string text;
};

class MessageDriver {
 public:
  virtual ~MessageDriver() = default;
  // Returns when the user has closed the box.
  virtual void Show(const Message& message) = 0;
  // True when the user answered Yes; closing the box answers No.
  virtual bool Ask(const Message& question) = 0;
  // The user's answer; closing the box answers Cancel.
  virtual SaveAnswer AskToSave(const Message& question) = 0;
};

// nullptr puts back the real boxes. Returns the driver that was in place (nullptr for the real one).
MessageDriver* SetMessageDriver(MessageDriver* driver);

// Titled with the application title, no icon.
void ShowMessage(const std::string& text);

// Titled with the application title, error icon; the text is ErrorBoxText(text).
void ShowError(const std::string& text);

// Titled with the application title, question icon, Yes and No; No is the default. True for Yes.
bool AskYesNo(const std::string& text);

// Titled with the application title, question icon, Save, Discard and Cancel; Save is the default,
// and Escape or closing the box answers Cancel.
SaveAnswer AskSaveChanges(const std::string& text);

// The text gets a final "." when its last byte comes after "." in byte order; an empty text stays
// empty.
std::string ErrorBoxText(const std::string& text);

}  // namespace toolkit
