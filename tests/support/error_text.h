#pragma once

#include <functional>
#include <string>

#include "files/user_error.h"

namespace kelvorn {

// The text of the UserError that `action` throws, or "(no error)".
inline std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const UserError& error) {
    return error.what();
  }
  return "(no error)";
}

}  // namespace kelvorn
