// A save as a program of its own, for faults that a preloaded library injects
// (fault_library.cpp): saves 400 recognisable bytes of the given seed to the path and prints the
// error text, if any, on standard error.
//
//   save_program PATH SEED

#include <cstdio>
#include <cstdlib>

#include "files/user_error.h"
#include "files/whole_file_write.h"
#include "support/file_bytes.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  try {
    kelvorn::WriteWholeFile(argv[1], kelvorn::PatternText(400, static_cast<std::uint8_t>(std::atoi(argv[2]))));
  } catch (const kelvorn::UserError& error) {
    std::fputs(error.what(), stderr);
    return 1;
  }
  return 0;
}
