#pragma once
// The files a user chose before, offered in Qt's own file dialog. Its sidebar and its history list
// hold folders only (the sidebar drops a file's place), so the files themselves get a drop-down list
// of their own under the file name.

#include <string>
#include <vector>

class QFileDialog;

namespace toolkit {

// The recent files' folders, newest first and each once, in the history list and after the sidebar's
// own places; a dialog that names no file opens in the newest one's. Under the file name, the list
// "Recent files" holds the files, newest first, by their whole paths: picking one selects it in the
// dialog, its folder and its name, so that Open opens it. Nothing is added for no files.
void OfferRecentFiles(QFileDialog& dialog, const std::vector<std::string>& files, bool namesAFile);

}  // namespace toolkit
