#pragma once

#include <optional>
#include <string>

namespace kelvorn::cli {

// The catalogue read when --catalogue names none: the editor's own, found where the editor finds it.
// None when there is none anywhere, after a note on standard error that says where it was looked for
// when `tell`.
std::optional<std::string> DefaultCatalogue(bool tell = true);

}  // namespace kelvorn::cli
