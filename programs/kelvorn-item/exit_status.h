#pragma once

namespace kelvorn::cli {

// The exit statuses of kelvorn-item, as diff and most tools use them.

enum ExitStatus : int {
  Success = 0,
  Failure = 1,       // a file could not be read or written, or a text was refused
  UsageFailure = 2,  // the command line itself was wrong
};

// The statuses of the commands that answer a question about items, diff and check, as diff and cmp
// give them: a script must tell "the answer is no" from "there was no answer".
enum AnswerStatus : int {
  AnswerYes = 0,  // equal, unchanged
  AnswerNo = 1,   // different, would change
  Trouble = 2,    // a file could not be read, or the command line was wrong
};

}  // namespace kelvorn::cli
