#pragma once

namespace kelvorn::cli {

// The exit statuses of kelvorn-item, as diff and most tools use them.

enum ExitStatus : int {
  Success = 0,
  Failure = 1,       // a file could not be read or written, a text was refused, or items differ
  UsageFailure = 2,  // the command line itself was wrong
};

}  // namespace kelvorn::cli
