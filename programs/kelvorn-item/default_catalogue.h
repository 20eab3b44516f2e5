#pragma once

#include <string>

namespace kelvorn::cli {

// The catalogue read when --catalogue names none.
std::string DefaultCataloguePath();

}  // namespace kelvorn::cli
