#pragma once
// Setting and removing environment variables in tests, on POSIX and on Windows alike.

#include <cstdlib>

namespace kelvorn {

inline void SetVariable(const char* name, const char* value) {
#ifdef _WIN32
  ::_putenv_s(name, value);
#else
  ::setenv(name, value, 1);
#endif
}

inline void RemoveVariable(const char* name) {
#ifdef _WIN32
  ::_putenv_s(name, "");
#else
  ::unsetenv(name);
#endif
}

}  // namespace kelvorn
