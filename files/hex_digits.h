#pragma once
// The hexadecimal digits, in one place for the whole program: lower case where bytes are shown raw
// or a file name is made up, upper case where the catalogue writes its codes. The lowest layer holds
// them because every layer above writes hexadecimal.

#include <string_view>

namespace kelvorn {

constexpr std::string_view hexDigits = "0123456789abcdef";
constexpr std::string_view upperHexDigits = "0123456789ABCDEF";

}  // namespace kelvorn
