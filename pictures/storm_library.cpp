#include "pictures/storm_library.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include <string>

#include "pictures/picture_error.h"

namespace kelvorn {

namespace {

#ifdef _WIN32
using Library = HMODULE;

[[noreturn]] void CannotLoad() {
  throw GameFileError(std::string("cannot be read: StormLib cannot be loaded (") + KELVORN_STORMLIB + ", error " +
                      std::to_string(::GetLastError()) + ")");
}

// Only from the program's own folder and the system's, never from the current folder or PATH, where
// anyone's DLL of that name may lie.
Library Open() {
  return ::LoadLibraryExW(L"" KELVORN_STORMLIB, nullptr, LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
}

template <typename Call>
void Find(Library library, const char* name, Call& call) {
  call = reinterpret_cast<Call>(reinterpret_cast<void*>(::GetProcAddress(library, name)));
  if (!call) CannotLoad();
}
#else
using Library = void*;

[[noreturn]] void CannotLoad() {
  const char* reason = ::dlerror();
  throw GameFileError(std::string("cannot be read: StormLib cannot be loaded (") + (reason ? reason : KELVORN_STORMLIB) +
                      ")");
}

Library Open() { return ::dlopen(KELVORN_STORMLIB, RTLD_NOW | RTLD_LOCAL); }

template <typename Call>
void Find(Library library, const char* name, Call& call) {
  call = reinterpret_cast<Call>(::dlsym(library, name));
  if (!call) CannotLoad();
}
#endif

StormLibrary Load() {
  // Never closed: the archives may stay open as long as the program runs.
  const Library library = Open();
  if (!library) CannotLoad();
  StormLibrary storm{};
  Find(library, "SFileOpenArchive", storm.openArchive);
  Find(library, "SFileCloseArchive", storm.closeArchive);
  Find(library, "SFileOpenFileEx", storm.openFile);
  Find(library, "SFileCloseFile", storm.closeFile);
  Find(library, "SFileGetFileSize", storm.fileSize);
  Find(library, "SFileReadFile", storm.readFile);
#ifdef _WIN32
  // StormLib sets the system's own last error on Windows, and exports no GetLastError of its own.
  storm.lastError = &::GetLastError;
#else
  Find(library, "GetLastError", storm.lastError);
#endif
  return storm;
}

}  // namespace

const StormLibrary& Storm() {
  static const StormLibrary storm = Load();
  return storm;
}

}  // namespace kelvorn
