#include "pictures/storm_library.h"

#include <dlfcn.h>

#include <string>

#include "pictures/picture_error.h"

namespace kelvorn {

namespace {

[[noreturn]] void CannotLoad() {
  const char* reason = ::dlerror();
  throw GameFileError(std::string("cannot be read: StormLib cannot be loaded (") + (reason ? reason : KELVORN_STORMLIB) +
                      ")");
}

template <typename Call>
void Find(void* library, const char* name, Call& call) {
  call = reinterpret_cast<Call>(::dlsym(library, name));
  if (!call) CannotLoad();
}

StormLibrary Load() {
  // Never closed: the archives may stay open as long as the program runs.
  void* library = ::dlopen(KELVORN_STORMLIB, RTLD_NOW | RTLD_LOCAL);
  if (!library) CannotLoad();
  StormLibrary storm{};
  Find(library, "SFileOpenArchive", storm.openArchive);
  Find(library, "SFileCloseArchive", storm.closeArchive);
  Find(library, "SFileOpenFileEx", storm.openFile);
  Find(library, "SFileCloseFile", storm.closeFile);
  Find(library, "SFileGetFileSize", storm.fileSize);
  Find(library, "SFileReadFile", storm.readFile);
  Find(library, "GetLastError", storm.lastError);
  Find(library, "SCompExplode", storm.explode);
  Find(library, "SCompImplode", storm.implode);
  return storm;
}

}  // namespace

const StormLibrary& Storm() {
  static const StormLibrary storm = Load();
  return storm;
}

}  // namespace kelvorn
