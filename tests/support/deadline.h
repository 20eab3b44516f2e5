#pragma once
// A check that might block for ever (a read of a FIFO, a device) runs in a child process that is
// killed when it takes longer than a few seconds, so that the test fails instead of hanging.

#include <unistd.h>

#include <functional>
#include <string>

#include "unprivileged.h"

// RunInChild's exit status; 3 when the child had to be killed.
inline int RunWithin(unsigned seconds, const std::function<bool()>& check, const std::string& folder = {}) {
  return RunInChild(
      [&] {
        ::alarm(seconds);
        return check();
      },
      false, folder);
}
