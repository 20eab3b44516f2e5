#pragma once
// A state folder of the test's own (XDG_STATE_HOME), where a save keeps the old bytes of a file
// whose folder takes no copy, so that no test writes to a real home folder and each can see what
// was kept. Open to every user, as /tmp is: a child that becomes another user takes a folder of its
// own inside it.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_folder.h"

class StateHome {
 public:
  StateHome() {
    std::filesystem::permissions(folder_.Path(), std::filesystem::perms(01777));
    if (const char* previous = std::getenv("XDG_STATE_HOME")) previous_ = previous;
    ::setenv("XDG_STATE_HOME", folder_.Path().c_str(), 1);
  }
  StateHome(const StateHome&) = delete;
  StateHome& operator=(const StateHome&) = delete;
  ~StateHome() {
    if (previous_) {
      ::setenv("XDG_STATE_HOME", previous_->c_str(), 1);
    } else {
      ::unsetenv("XDG_STATE_HOME");
    }
  }

  // For a child process that has become another user.
  void UseAsThisUser() const { ::setenv("XDG_STATE_HOME", UserFolder(::geteuid()).c_str(), 1); }

  // The files kept in the state folder of the test process, or of a child that became `uid`.
  std::vector<std::string> Kept() const { return Names(folder_.File("kelvorn")); }
  std::vector<std::string> KeptBy(uid_t uid) const { return Names(UserFolder(uid) + "/kelvorn"); }
  std::string KeptPathBy(uid_t uid, const std::string& name) const { return UserFolder(uid) + "/kelvorn/" + name; }

 private:
  std::string UserFolder(uid_t uid) const { return folder_.File(std::to_string(uid)); }

  static std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
      names.push_back(entry.path().filename());
    }
    return names;
  }

  TempFolder folder_;
  std::optional<std::string> previous_;
};
