#pragma once
// Every failure the user can meet travels as a UserError whose what() is exactly the text shown, so
// that the windows and the command line show it as it is. The file layer raises the file errors
// (files/file_errors.h); the layers above derive their own texts from it.

#include <stdexcept>

namespace kelvorn {

class UserError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace kelvorn
