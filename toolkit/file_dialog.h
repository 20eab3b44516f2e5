#pragma once
// Open and save dialogs. Like the message boxes they go through a replaceable driver, so a test can
// answer them and read what they asked.

#include <QStringList>
#include <optional>
#include <string>
#include <vector>

namespace toolkit {

enum class FileDialogMode {
  Open,  // the chosen file must exist
  Save,  // asks before replacing an existing file
};

// What one dialog asks. Title and filter are bytes in Western1252, the file name is in the file-name
// encoding.
struct FileDialogRequest {
  FileDialogMode mode;
  std::string title;
  std::string filter;  // "Text|*.a;*.b|Text2|*.c"
  std::string fileName;
  // Added, after a ".", to a chosen name that has no extension, before the dialog asks about
  // replacing the file; empty adds none.
  std::string defaultExtension;
  // Files the user chose before, newest first, in the file-name encoding: the files in a list of
  // their own under the file name (file_dialog_recent.h), their folders in the dialog's history and
  // its sidebar; a dialog that names no file opens in the newest's.
  std::vector<std::string> recentFiles;
};

class FileDialogDriver {
 public:
  virtual ~FileDialogDriver() = default;
  // The chosen path, or nothing when the user cancelled.
  virtual std::optional<std::string> Choose(const FileDialogRequest& request) = 0;
};

// nullptr puts back the real dialogs. Returns the driver that was in place (nullptr for the real one).
FileDialogDriver* SetFileDialogDriver(FileDialogDriver* driver);

// Qt's name filters for a filter of the form "Text|*.a;*.b|Text2|*.c". Item files from the games are
// often upper case, so the patterns match letters in either case.
QStringList NameFiltersOf(const std::string& filter);

class FileDialog {
 public:
  void SetTitle(const std::string& title) { title_ = title; }
  void SetFilter(const std::string& filter) { filter_ = filter; }
  const std::string& Filter() const { return filter_; }
  // The name the dialog starts with, and after Execute() the chosen path.
  void SetFileName(const std::string& fileName) { fileName_ = fileName; }
  const std::string& FileName() const { return fileName_; }
  // None unless set, as the item files' own names decide their format.
  void SetDefaultExtension(const std::string& extension) { defaultExtension_ = extension; }
  void SetRecentFiles(std::vector<std::string> files) { recentFiles_ = std::move(files); }

  // True when the user chose a file; false when they cancelled, which changes nothing.
  bool Execute();

 protected:
  explicit FileDialog(FileDialogMode mode) : mode_(mode) {}

 private:
  FileDialogMode mode_;
  std::string title_;
  std::string filter_;
  std::string fileName_;
  std::string defaultExtension_;
  std::vector<std::string> recentFiles_;
};

class OpenDialog : public FileDialog {
 public:
  OpenDialog() : FileDialog(FileDialogMode::Open) {}
};

class SaveDialog : public FileDialog {
 public:
  SaveDialog() : FileDialog(FileDialogMode::Save) {}
};

}  // namespace toolkit
