#include "programs/kelvorn-item/item_document.h"

#include "programs/kelvorn-item/command_errors.h"

namespace kelvorn::cli {

namespace {

using Json = nlohmann::ordered_json;

// The parser's words without its "[json.exception.parse_error.101] " prefix.
std::string ReasonOf(const Json::parse_error& error) {
  const std::string what = error.what();
  const std::size_t end = what.find("] ");
  return end == std::string::npos ? what : what.substr(end + 2);
}

}  // namespace

void ForEachDocumentItem(const std::string& text,
                         const std::function<void(std::size_t number, const Json& item)>& take) {
  // A first pass builds nothing and only finds whether the whole text is JSON; the parser says why
  // not only when asked to build.
  if (!Json::accept(text)) {
    try {
      const Json nothing = Json::parse(text, [](int, Json::parse_event_t, Json&) { return false; });
    } catch (const Json::parse_error& error) {
      throw NotJsonError(ReasonOf(error));
    }
  }
  const std::size_t start = text.find_first_not_of(" \t\r\n");
  if (start == std::string::npos || text[start] != '[') throw NotItemArrayError();

  // Each element of the array is handed over when complete, then dropped from the array.
  std::size_t number = 0;
  const Json emptied = Json::parse(text, [&](int depth, Json::parse_event_t event, Json& value) {
    const bool complete = event == Json::parse_event_t::object_end || event == Json::parse_event_t::array_end ||
                          event == Json::parse_event_t::value;
    if (depth != 1 || !complete) return true;
    take(++number, value);
    return false;
  });
}

}  // namespace kelvorn::cli
