#include "programs/kelvorn-archive-reader/reader_limits.h"

#include <windows.h>

namespace kelvorn::reader {

// On Windows the program that starts the reader limits it, in a job of its own: its memory, and its
// end with the program's (pictures/reader_process_windows.cpp). The reader itself only keeps the
// system from asking the user about its failures: a crash ends it at once, for the program to tell.
bool ConfineThisProcess(int) {
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
  return true;
}

}  // namespace kelvorn::reader
