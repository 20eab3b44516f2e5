/*
 * Matches a file name against a small table of name patterns, and from the kind found lists the
 * passwords to try on the save. The computer name that some of those passwords need comes from the
 * host name, cut and put in capitals. An empty computer name stands for an unknown one throughout.
 */
#include "heroes/save_kinds.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

#include <algorithm>

#include "files/file_paths.h"
#include "items/ascii.h"

namespace kelvorn {

namespace {

constexpr char singlePassword[] = "xrgyrkj1";
constexpr char diabloMultiPassword[] = "szqnlsk1";
constexpr std::size_t computerNameLength = 15;

struct NamedKind {
  std::string_view prefix, suffix;
  SaveKind kind;
};

// No name fits two rows: the two that share a prefix have suffixes of different lengths.
constexpr NamedKind kinds[] = {
    {"single_", ".sv", {ItemFormat::Itm, true, "Diablo single player"}},
    {"single_", ".hsv", {ItemFormat::Hif, true, "Hellfire single player"}},
    {"multi_", ".sv", {ItemFormat::Itm, false, "Diablo multiplayer"}},
    {"hrinfo_", ".drv", {ItemFormat::Hif, false, "Hellfire multiplayer"}},
};

}  // namespace

std::optional<SaveKind> SaveKindOfPath(std::string_view path) {
  const std::string name = NameOf(std::string(path));
  for (const NamedKind& named : kinds) {
    const std::size_t digit = named.prefix.size();
    // The length is compared first, so that the pieces cut below and name[digit] lie inside the
    // name. For the first row "single_3.sv" has the 7 + 1 + 3 = 11 characters asked for, and
    // "single_10.sv" has one too many.
    if (name.size() == digit + 1 + named.suffix.size() &&
        EqualsIgnoringAsciiCase(std::string_view(name).substr(0, digit), named.prefix) &&
        EqualsIgnoringAsciiCase(std::string_view(name).substr(digit + 1), named.suffix) && name[digit] >= '0' &&
        name[digit] <= '9') {
      return named.kind;
    }
  }
  return std::nullopt;
}

std::vector<std::string> SavePasswords(const SaveKind& kind, const std::string& computerName) {
  if (kind.singlePlayer) return {singlePassword};
  std::vector<std::string> passwords;
  if (kind.game == ItemFormat::Itm) passwords.push_back(diabloMultiPassword);
  // A multiplayer Hellfire save without a known name leaves the list empty, a case DoesNotDecode
  // words separately.
  if (!computerName.empty()) passwords.push_back(computerName);
  return passwords;
}

std::string SinglePlayerPassword() { return singlePassword; }

std::string ComputerNameOfHost(std::string_view hostName) {
  // Without a dot find gives npos, and the minimum is then the 15 characters.
  std::string name(hostName.substr(0, std::min(hostName.find('.'), computerNameLength)));
  for (char& c : name) c = AsciiUpper(c);
  return name;
}

std::string ThisComputerName() {
  char host[256] = {};
#ifdef _WIN32
  // The name Windows gives the computer, which is the one the game reads.
  DWORD size = sizeof host;
  if (!GetComputerNameA(host, &size)) return {};
#else
  // The last byte stays zero, so a name cut to fit is still terminated.
  if (::gethostname(host, sizeof host - 1) != 0) return {};
#endif
  return ComputerNameOfHost(host);
}

}  // namespace kelvorn
