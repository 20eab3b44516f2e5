#pragma once

#include <optional>
#include <string>

namespace kelvorn::cli {

// The catalogue read when --catalogue names none: the editor's own, found where the editor finds it.
// None when there is none anywhere, after a note on standard error that says where it was looked for.
std::optional<std::string> DefaultCatalogue();

}  // namespace kelvorn::cli
