#pragma once
// The leak checker of a sanitized build traces the process from a thread of its own when it exits,
// which the reader's confinement forbids: in such a build the reader has it check once, before it is
// confined, and the check at exit is then left out. Other builds have no leak checker.

#if defined(__SANITIZE_ADDRESS__)
#define KELVORN_LEAK_CHECKER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KELVORN_LEAK_CHECKER 1
#endif
#endif

#ifdef KELVORN_LEAK_CHECKER
#include <sanitizer/lsan_interface.h>
inline void CheckLeaksBeforeConfinement() { __lsan_do_leak_check(); }
#else
inline void CheckLeaksBeforeConfinement() {}
#endif
