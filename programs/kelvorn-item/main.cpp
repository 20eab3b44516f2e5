// kelvorn-item: the item files of the editor from the shell, one command per job.

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <initializer_list>
#endif

#include "programs/kelvorn-item/run_program.h"

int main(int argc, char** argv) {
#ifdef _WIN32
  // Item files and pictures travel through the standard streams as bytes, and the texts are UTF-8,
  // as the manifest makes the arguments.
  for (std::FILE* stream : {stdin, stdout, stderr}) ::_setmode(::_fileno(stream), _O_BINARY);
  ::SetConsoleOutputCP(CP_UTF8);
#endif
  return kelvorn::cli::RunKelvornItem(argc, argv);
}
