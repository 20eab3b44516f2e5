#pragma once
// The files a save leaves while it runs, and how a later save knows and removes those of a save that
// died. Their names tell whose they are: the new file that is to take the target's place and the
// copy of the old bytes kept while the target is rewritten in place, each named after the file
// saved. A save holds a lock (flock) on each of its files for as long as it runs, so a file of such
// a name that no one holds is a leftover.

#include <sys/stat.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "files/state_folder.h"

namespace kelvorn {

enum class LeftoverKind {
  NewFile,  // the new bytes, complete or not
  OldCopy,  // the old bytes of a file rewritten in place
};

// Whose a leftover is: beside the file, its own name hidden (".name"); in the user's state folder,
// its name with its device and inode (its folder is not there to tell).
std::string BesideTag(const std::string& name);
std::string StateTag(const std::string& name, const struct stat& file);

// Whether the tag is too long for a name and is cut, so that names of the tags of two files may be
// the same: an old copy is then told by the source it recorded.
bool TagIsCut(const std::string& tag);

// What an old copy records of the file whose bytes it holds: its device, inode and name. Written as
// an extended attribute of the copy, where the file system keeps them.
std::string LeftoverSource(const std::string& name, const struct stat& file);
void RecordSource(int copy, const std::string& source);

// The start of the names of `kind` for the file of `tag`: the tag, then ".kelvorn-" or
// ".kelvorn-old-". A tag too long to leave room for the rest of a name is cut and ends in a digest
// of itself.
std::string LeftoverPrefix(const std::string& tag, LeftoverKind kind);

// A fresh name of a leftover: the prefix and six random letters or digits.
std::string RandomLeftoverName(const std::string& prefix);

// Removes the files of `folder` named by one of `prefixes` and six letters or digits that no save
// holds any more. A folder that cannot be read or changed keeps them. Where `source` is given (for
// a cut tag), an old copy is removed only where it recorded that source. Returns the names of
// those that could not be removed.
std::vector<std::string> RemoveAbandonedLeftovers(int folder, const std::vector<std::string>& prefixes,
                                                  const std::string* source = nullptr);

// The same for many saves: each folder is read once, the first time a save in it asks, and what
// looks like a leftover of any file is kept, so that a folder of many files is not read again for
// each of them. A leftover made after its folder was read waits for a later save.
class LeftoverListings {
 public:
  std::vector<std::string> RemoveAbandoned(int folder, const std::vector<std::string>& prefixes,
                                           const std::string* source = nullptr);
  // The state folder (files/state_folder.h), opened and checked once for the saves that share the
  // listings once it is there.
  const StateFolder& OpenedStateFolder();

 private:
  // A folder's leftover names by their prefix; none when it could not be read.
  using Listing = std::map<std::string, std::vector<std::string>>;
  std::map<std::pair<dev_t, ino_t>, Listing> folders_;
  std::optional<StateFolder> stateFolder_;
};

}  // namespace kelvorn
