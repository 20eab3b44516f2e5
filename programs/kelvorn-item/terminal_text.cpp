/*
 * Turns text into a form that a terminal can show without obeying it, and turns typed escapes back
 * into characters. Record bytes are judged by the character they stand for in their code page,
 * while names and messages are walked as UTF-8; both share the same test for control characters
 * and the same escape writer. The last function decides separately whether colours may be used.
 */
#include "programs/kelvorn-item/terminal_text.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "files/hex_digits.h"

namespace kelvorn::cli {

namespace {

// Takes a decoded character, not a byte: byte 80 of Windows-1252 is the euro sign, U+20AC, and so
// is no control character.
bool IsControl(char32_t character) { return character < 0x20 || (character >= 0x7F && character <= 0x9F); }

void AppendEscaped(std::string& text, std::string_view bytes) {
  for (const char c : bytes) {
    // A plain char may be signed, and a byte from 80 up would then give a negative index into
    // hexDigits.
    const auto byte = static_cast<std::uint8_t>(c);
    text += {'\\', 'x', hexDigits[byte >> 4], hexDigits[byte & 0xF]};
  }
}

std::string PrintableUtf8(std::string_view text, bool backslashEscaped) {
  std::string printable;
  printable.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = 1;
    const auto character = NextUtf8(text, at, length);
    const std::string_view bytes = text.substr(at, length);
    if (character == U'\\' && backslashEscaped) {
      printable += "\\\\";
    } else if (character && !IsControl(*character)) {
      printable += bytes;
    } else {
      // Escapes go byte by byte: the control character U+0085 is written as two, for its bytes C2
      // and 85.
      AppendEscaped(printable, bytes);
    }
    at += length;
  }
  return printable;
}

}  // namespace

std::string PrintableRecordText(std::string_view bytes, CodePage codePage) {
  std::string text;
  std::size_t start = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char32_t character = CharacterOfByte(static_cast<std::uint8_t>(bytes[i]), codePage);
    if (!IsControl(character) && character != '\\') continue;
    // Plain bytes are decoded a run at a time, when a byte to escape ends the run. For the bytes
    // 61 07 62 this adds "a", then "\x07", and the "b" is added after the loop.
    text += DecodeToUtf8(bytes.substr(start, i - start), codePage);
    if (character == '\\') {
      text += "\\\\";
    } else {
      AppendEscaped(text, bytes.substr(i, 1));
    }
    start = i + 1;
  }
  text += DecodeToUtf8(bytes.substr(start), codePage);
  return text;
}

std::string PrintableUtf8Text(std::string_view text) { return PrintableUtf8(text, true); }

std::string PrintableMessageText(std::string_view text) { return PrintableUtf8(text, false); }

std::string UnescapedFieldText(std::string_view typed, CodePage codePage) {
  const auto digit = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string text;
  for (std::size_t at = 0; at < typed.size(); ++at) {
    const bool escape = typed[at] == '\\' && at + 1 < typed.size();
    // The doubled backslash is tested first and skipped as a pair, so two backslashes followed by
    // x41 give one backslash and the letters "x41", not "A".
    if (escape && typed[at + 1] == '\\') {
      text += '\\';
      ++at;
    } else if (escape && typed[at + 1] == 'x' && at + 3 < typed.size() && digit(typed[at + 2]) >= 0 &&
               digit(typed[at + 3]) >= 0) {
      // "\x41" gives 4 * 16 + 1 = 65, the byte of "A". Adding 3 here and 1 in the loop passes all
      // four characters.
      const auto byte = static_cast<char>(digit(typed[at + 2]) * 16 + digit(typed[at + 3]));
      text += DecodeToUtf8(std::string_view(&byte, 1), codePage);
      at += 3;
    } else {
      text += typed[at];
    }
  }
  return text;
}

bool StandardOutputTakesColours() {
  const char* noColour = std::getenv("NO_COLOR");
  const char* terminal = std::getenv("TERM");
  // An unset TERM does not turn colours off; the value "dumb" does.
  return ::isatty(STDOUT_FILENO) == 1 && (noColour == nullptr || *noColour == '\0') &&
         (terminal == nullptr || std::strcmp(terminal, "dumb") != 0);
}

}  // namespace kelvorn::cli
