// The environment of every GUI test binary: one QApplication for the whole run, created before the
// first test and carrying the program's font, so that tests see the controls as the program shows
// them. No real message box or file dialog may open: a test that did not script one would wait for
// a user forever, so such a box fails the test and is answered with OK, No or Cancel.

#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

#include "support/scripted_file_dialogs.h"
#include "support/scripted_messages.h"
#include "toolkit/application.h"

namespace {

class UnexpectedMessages : public toolkit::MessageDriver {
 public:
  void Show(const toolkit::Message& message) override {
    ADD_FAILURE() << "Unexpected " << testing::PrintToString(message);
  }
  bool Ask(const toolkit::Message& question) override {
    Show(question);
    return false;
  }
  toolkit::SaveAnswer AskToSave(const toolkit::Message& question) override {
    Show(question);
    return toolkit::SaveAnswer::Cancel;
  }
};

class UnexpectedFileDialogs : public toolkit::FileDialogDriver {
 public:
  std::optional<std::string> Choose(const toolkit::FileDialogRequest& request) override {
    ADD_FAILURE() << "Unexpected " << testing::PrintToString(request);
    return std::nullopt;
  }
};

class GuiEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    application_ = std::make_unique<QApplication>(argc_, argv_);
    toolkit::InstallUiFont(*application_);
    toolkit::SetMessageDriver(&messages_);
    toolkit::SetFileDialogDriver(&fileDialogs_);
  }
  void TearDown() override {
    toolkit::SetMessageDriver(nullptr);
    toolkit::SetFileDialogDriver(nullptr);
    application_.reset();
  }

 private:
  // QApplication keeps references to both for its whole life.
  int argc_ = 1;
  char name_[16] = "kelvorn-tests";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> application_;
  UnexpectedMessages messages_;
  UnexpectedFileDialogs fileDialogs_;
};

[[maybe_unused]] const ::testing::Environment* const registered =
    ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

}  // namespace
