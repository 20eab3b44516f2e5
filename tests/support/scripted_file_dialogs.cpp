/*
 * Answers leave the queue in the order they were scripted, and each request is recorded even when
 * no answer is waiting for it.
 */
#include "support/scripted_file_dialogs.h"

#include <gtest/gtest.h>

ScriptedFileDialogs::~ScriptedFileDialogs() {
  // Puts back the driver that the constructor replaced, so nested scripts must end in reverse
  // order.
  toolkit::SetFileDialogDriver(previous_);
  EXPECT_TRUE(answers_.empty()) << answers_.size() << " scripted file dialog answer(s) were never asked for.";
}

std::optional<std::string> ScriptedFileDialogs::Choose(const toolkit::FileDialogRequest& request) {
  asked_.push_back(request);
  if (answers_.empty()) {
    ADD_FAILURE() << "A file dialog opened with no scripted answer: " << testing::PrintToString(request);
    // ADD_FAILURE does not end the test, so the dialog then counts as cancelled.
    return std::nullopt;
  }
  std::optional<std::string> answer = answers_.front();
  answers_.pop_front();
  return answer;
}

namespace toolkit {

void PrintTo(const FileDialogRequest& request, std::ostream* out) {
  *out << (request.mode == FileDialogMode::Open ? "open" : "save") << " dialog \"" << request.title << "\", filter \""
       << request.filter << "\", file name \"" << request.fileName << "\", default extension \""
       << request.defaultExtension << '"';
}

}  // namespace toolkit
