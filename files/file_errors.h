#pragma once
// The texts of the failures of reading and writing files. They live here and nowhere else.

#include <string>
#include <string_view>

#include "files/user_error.h"

namespace kelvorn {

// From the errno of the failed call. `path` decides between "File not found" and "Invalid filename"
// for ENOENT, by whether its folder exists.
UserError FileError(int errorNumber, const std::string& path);
UserError ReadBeyondEndError();                        // fewer bytes than asked for could be read
UserError CannotOpenFileError(std::string_view path);  // "Cannot open file %s"
// A save over a file larger than the readers take (LargestFileRead), refused before anything is
// copied.
UserError FileTooLargeError();

// A save refused because the file is no longer what the saver read: another program wrote it, or
// moved or removed it, since.
UserError ChangedSinceReadError();
UserError GoneSinceReadError();

// The state folder (files/state_folder.h) cannot take the copy of a file's old bytes:
// "The old bytes cannot be kept in the state folder PATH: REASON".
UserError StateFolderError(const std::string& folder, const UserError& reason);
UserError StateFolderIsLinkError();  // reasons of a folder that is not the saver's own
UserError StateFolderOfOtherError();
UserError StateFolderOpenToOthersError();

// What a save leaves behind is named in its message. A failed save whose old contents could not be
// put back keeps them in `copyPath`; a save that could not remove a file of its own says so, after
// the reason it failed or, where it did not fail, instead of success.
UserError OldContentsKeptError(const UserError& reason, const std::string& copyPath);
// A save that lost the file's name and could not give it the new file, which keeps the new bytes.
UserError NewContentsKeptError(const UserError& reason, const std::string& newPath);
UserError NotRemovedError(const UserError& reason, const std::string& path);
UserError SavedButNotRemovedError(const std::string& path);

}  // namespace kelvorn
