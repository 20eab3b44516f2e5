#pragma once
// Event handlers and the error guard they run in.

#include <functional>

namespace toolkit {

using Handler = std::function<void()>;

// Runs the handler; an exception it throws stops it there and is shown in the error box, so no
// exception ever reaches Qt's event loop and the program goes on. An empty handler does nothing.
void RunGuarded(const Handler& handler);

}  // namespace toolkit
