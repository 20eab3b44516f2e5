#pragma once
// While it lives, file dialogs take their answers from a script and record what they asked:
//
//   ScriptedFileDialogs dialogs;
//   dialogs.PickNext("/tmp/x.hif");
//   form.BitBtn1->click();
//   EXPECT_EQ(dialogs.Asked().at(0).title, "Open HIF or ITM file");
//
// A dialog opened with no answer left, and an answer that no dialog took, fail the test.

#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "toolkit/file_dialog.h"

class ScriptedFileDialogs : public toolkit::FileDialogDriver {
 public:
  ScriptedFileDialogs() : previous_(toolkit::SetFileDialogDriver(this)) {}
  ~ScriptedFileDialogs() override;
  ScriptedFileDialogs(const ScriptedFileDialogs&) = delete;
  ScriptedFileDialogs& operator=(const ScriptedFileDialogs&) = delete;

  // The next dialog returns this path as the user's choice.
  void PickNext(const std::string& path) { answers_.emplace_back(path); }
  // The user cancels the next dialog.
  void CancelNext() { answers_.emplace_back(std::nullopt); }
  const std::vector<toolkit::FileDialogRequest>& Asked() const { return asked_; }

  std::optional<std::string> Choose(const toolkit::FileDialogRequest& request) override;

 private:
  toolkit::FileDialogDriver* previous_;
  std::deque<std::optional<std::string>> answers_;
  std::vector<toolkit::FileDialogRequest> asked_;
};

namespace toolkit {
void PrintTo(const FileDialogRequest& request, std::ostream* out);
}  // namespace toolkit
