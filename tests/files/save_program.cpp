// A save as a program of its own, for faults that a preloaded library injects
// (fault_library.cpp): saves 400 recognisable bytes of the given seed to the path and prints the
// error text, if any, on standard error.
//
//   save_program PATH SEED [new] [named]
//
// "new" makes the file only where none has its name (exit 3 where one has); "named" makes the
// kernel refuse unnamed new files, as file systems without them do.

#include <fcntl.h>
#include <sys/syscall.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "files/user_error.h"
#include "files/whole_file_write.h"
#include "refused_calls.h"
#include "support/file_bytes.h"

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  bool onlyNew = false;
  for (int word = 3; word < argc; ++word) {
    const std::string mode = argv[word];
    if (mode == "new") {
      onlyNew = true;
    } else if (mode != "named" || !RefuseCall(SYS_openat, 2, O_TMPFILE & ~O_DIRECTORY, EOPNOTSUPP)) {
      return 2;
    }
  }
  const std::string bytes = kelvorn::PatternText(400, static_cast<std::uint8_t>(std::atoi(argv[2])));
  try {
    if (!onlyNew) {
      kelvorn::WriteWholeFile(argv[1], bytes);
    } else if (!kelvorn::WriteNewFile(argv[1], bytes)) {
      return 3;
    }
  } catch (const kelvorn::UserError& error) {
    std::fputs(error.what(), stderr);
    return 1;
  }
  return 0;
}
