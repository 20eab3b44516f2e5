#pragma once
// The Turkish locale for the life of a test, made in the test's own folder where the machine has
// none compiled. Under it the C library's case functions do not turn "i" into "I", which is what the
// core's ASCII-only case handling must withstand.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "support/environment.h"
#include "support/temp_folder.h"

class TurkishLocale {
 public:
  TurkishLocale() {
    if (!std::setlocale(LC_ALL, name)) {
      const std::string command = "localedef -i tr_TR -f UTF-8 '" + folder_.File(name) + "' 2>/dev/null";
      // localedef warns, and may exit non-zero, about things the locale does not need.
      [[maybe_unused]] const int ignored = std::system(command.c_str());
      kelvorn::SetVariable("LOCPATH", folder_.Path().c_str());
    }
    active_ = std::setlocale(LC_ALL, name) != nullptr;
  }
  ~TurkishLocale() {
    std::setlocale(LC_ALL, "C");
    kelvorn::RemoveVariable("LOCPATH");
  }
  TurkishLocale(const TurkishLocale&) = delete;
  TurkishLocale& operator=(const TurkishLocale&) = delete;

  // True once the locale is in force and really changes the case of "i" the Turkish way.
  bool Active() const { return active_ && std::toupper('i') != 'I'; }

 private:
  static constexpr char name[] = "tr_TR.UTF-8";
  TempFolder folder_;
  bool active_ = false;
};
