#include "toolkit/handler.h"

#include <exception>

#include "toolkit/message_box.h"

namespace toolkit {

void RunGuarded(const Handler& handler) {
  if (!handler) return;
  try {
    handler();
  } catch (const std::exception& error) {
    ShowError(error.what());
  } catch (...) {
    // Nothing in the program throws anything else; still it must not unwind through Qt.
    ShowError("Unexpected error");
  }
}

}  // namespace toolkit
