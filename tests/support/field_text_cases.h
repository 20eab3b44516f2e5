#pragma once
// Texts given for fields, in UTF-8 as they are typed or written on the command line, and what each
// must give: the field's bytes, or the message the user sees. One table for every program that
// stores texts (the core, the main window, the command line), so that they are checked against the
// same answers, each text edited by its field's rules first: the transfer code's box, for one,
// turns letters into capitals.

#include <string>
#include <vector>

#include "items/item_record.h"

namespace kelvorn {

struct FieldTextCase {
  FieldId field;
  std::string text;   // UTF-8
  std::string bytes;  // the field's bytes after storing, when the text is taken
  std::string error;  // the message, when it is not ("" when taken)
};

inline std::string NameBytesOf(const std::string& text) {
  std::string bytes = text.substr(0, NameSize - 1);
  bytes.resize(NameSize, '\0');
  return bytes;
}

inline std::string Word(unsigned b0, unsigned b1 = 0, unsigned b2 = 0, unsigned b3 = 0) {
  return {static_cast<char>(b0), static_cast<char>(b1), static_cast<char>(b2), static_cast<char>(b3)};
}

inline std::vector<FieldTextCase> FieldTextCases() {
  const std::string longName(70, 'x');
  return {
      {FieldId::Name, "Short Sword", NameBytesOf("Short Sword"), ""},
      {FieldId::Name, "\u00C9p\u00E9e \u0151",
       NameBytesOf("\xC9p\xE9"
                   "e ?"),
       ""},                                                            // in Windows-1252
      {FieldId::IdentifiedName, longName, NameBytesOf(longName), ""},  // 63 bytes and a zero
      {FieldId::IdentifiedName, "", NameBytesOf(""), ""},
      {FieldId::StrRequired, "300", "\x2C", ""},  // a byte keeps the low 8 bits
      {FieldId::MagRequired, "-1", "\xFF", ""},
      {FieldId::MinDamage, " +17", Word(17), ""},
      {FieldId::MinDamage, "-2147483648", Word(0, 0, 0, 0x80), ""},
      {FieldId::MinDamage, "-2147483649", "", "'-2147483649' is not a valid integer value"},
      {FieldId::Price, "$FFFFFFFF", Word(0xFF, 0xFF, 0xFF, 0xFF), ""},
      {FieldId::Price, "12x", "", "'12x' is not a valid integer value"},
      {FieldId::Armor, "", "", "'' is not a valid integer value"},
      {FieldId::TransferCode, "1F", Word(0x1F), ""},
      {FieldId::TransferCode, "$100", Word(0, 1), ""},
      {FieldId::TransferCode, "", Word(0), ""},
      {FieldId::TransferCode, "1f", Word(0x1F), ""},  // capitals, so no digit counts -1
      {FieldId::TransferCode, "ff", Word(0xFF), ""},
      {FieldId::TransferCode, "$1f", Word(0x1F), ""},
      {FieldId::VitRequired, "x", "", "'X' is not a valid integer value"},  // quoted as the box holds it
      {FieldId::Graphic, "45 - Short sword", Word(0x45), ""},
      {FieldId::ItemType, "$FFFFFFFF", Word(0xFF, 0xFF, 0xFF, 0xFF), ""},
      {FieldId::AddDamageKind, "1f - x", "\x0F", ""},
      {FieldId::Prefix, "\u00E91 - x", "\xF1", ""},  // one character, which counts -1, then a digit
      {FieldId::Prefix, "0x", "\xFF", ""},           // -1 in a byte
      {FieldId::Mana, "-5", Word(0xC0, 0xFE, 0xFF, 0xFF), ""},
      {FieldId::Mana, "5", Word(0x40, 0x01), ""},
      {FieldId::Mana, "-0", Word(0), ""},  // the sign comes from the number
      {FieldId::Mana, " -5", Word(0xC0, 0xFE, 0xFF, 0xFF), ""},
      {FieldId::Life, "1024", Word(0), ""},
      {FieldId::Life, "-", "", "'-' is not a valid integer value"},
      {FieldId::SpellLevel, "-1", Word(0xFF), ""},
      {FieldId::SpellLevel, "-200", Word(56), ""},
      {FieldId::SpellLevel, "5", Word(5), ""},
      {FieldId::Quality, "Magic", "\x01", ""},
      {FieldId::Quality, "Unique", "\x02", ""},
      {FieldId::Quality, "", std::string(1, '\0'), ""},  // no quality selected
      {FieldId::Identified, "1", Word(1), ""},
      {FieldId::UseAllowed, "0", Word(0), ""},
  };
}

}  // namespace kelvorn
