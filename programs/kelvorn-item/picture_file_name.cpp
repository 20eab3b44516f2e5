#include "programs/kelvorn-item/picture_file_name.h"

#include <string_view>

#include "items/encodings.h"

namespace kelvorn::cli {

namespace {

constexpr std::string_view extension = ".png";
constexpr std::size_t longestName = 255;  // NAME_MAX of Linux's file systems

// The name the entry gives after its code: "3C - Long Sword" gives "Long Sword".
std::string_view NameOfEntry(std::string_view entry, std::string_view code) {
  if (entry.substr(0, code.size()) == code) entry.remove_prefix(code.size());
  const std::size_t start = entry.find_first_not_of(" -");
  return start == std::string_view::npos ? std::string_view() : entry.substr(start);
}

bool IsControl(unsigned char byte, unsigned char next) {
  // U+0080..U+009F, which Windows-1252's unused bytes decode to, are written C2 80..C2 9F.
  return byte < 0x20 || byte == 0x7F || (byte == 0xC2 && next >= 0x80 && next <= 0x9F);
}

}  // namespace

std::string PictureFileName(std::int32_t code, const std::optional<std::string>& entry) {
  const std::string codeText = HexCodeText(code);
  std::string name = codeText;
  const std::string_view entryName = entry ? NameOfEntry(*entry, codeText) : std::string_view();
  if (!entryName.empty()) name += " ";
  for (std::size_t i = 0; i < entryName.size(); ++i) {
    const auto byte = static_cast<unsigned char>(entryName[i]);
    const auto next = static_cast<unsigned char>(i + 1 < entryName.size() ? entryName[i + 1] : 0);
    if (IsControl(byte, next)) {
      name += '_';
      if (byte == 0xC2) ++i;
    } else if (byte == '/' || (byte == '.' && name.back() == '.')) {
      name += '_';
    } else {
      name += entryName[i];
    }
  }
  if (name.size() > longestName - extension.size()) {
    std::size_t end = longestName - extension.size();
    // Back to the first byte of a character: UTF-8's continuation bytes are 10xxxxxx.
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
    name.resize(end);
  }
  return name + std::string(extension);
}

}  // namespace kelvorn::cli
