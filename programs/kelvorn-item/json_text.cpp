#include "programs/kelvorn-item/json_text.h"

#include "files/hex_digits.h"
#include "items/code_pages.h"
#include "programs/kelvorn-item/hex_text.h"

namespace kelvorn::cli {

namespace {

using Json = nlohmann::ordered_json;

bool IsUtf8(std::string_view text) {
  for (std::size_t at = 0, length = 1; at < text.size(); at += length) {
    if (!NextUtf8(text, at, length)) return false;
  }
  return true;
}

Json WithFileBytes(const Json& document, const std::string& path) {
  Json copy = Json::object();
  for (const auto& [key, value] : document.items()) {
    copy[key] = value;
    if (key == "file") copy[FileBytesMember] = HexText(path);
  }
  return copy;
}

// JSON escapes the C0 controls but may carry DEL and the C1 controls (U+0080..U+009F) raw, and a
// terminal takes those for commands too. In UTF-8 they appear only inside strings, as 7F and as
// C2 80..C2 9F, so writing them as \u escapes keeps the document's meaning.
std::string WithEveryControlEscaped(std::string json) {
  std::string escaped;
  std::size_t copied = 0;
  for (std::size_t at = 0; at < json.size(); ++at) {
    const auto byte = static_cast<unsigned char>(json[at]);
    const auto following = at + 1 < json.size() ? static_cast<unsigned char>(json[at + 1]) : 0;
    const bool c1 = byte == 0xC2 && following >= 0x80 && following <= 0x9F;
    if (byte != 0x7F && !c1) continue;
    const unsigned character = c1 ? following : byte;
    escaped.append(json, copied, at - copied);
    escaped += {'\\', 'u', '0', '0', hexDigits[character >> 4], hexDigits[character & 0xF]};
    if (c1) ++at;
    copied = at + 1;
  }
  if (copied == 0) return json;
  escaped.append(json, copied, std::string::npos);
  return escaped;
}

// With "file"'s other bytes as U+FFFD rather than stopping the output.
std::string Dump(const Json& document) {
  return WithEveryControlEscaped(document.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace

std::string ItemDocumentText(const Json& document, const std::string& path) {
  return IsUtf8(path) ? Dump(document) : Dump(WithFileBytes(document, path));
}

}  // namespace kelvorn::cli
