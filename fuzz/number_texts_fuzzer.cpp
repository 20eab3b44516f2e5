// Any field word shown as each kind of number text, and any typed text through each field's editing
// rules and through the parsers, with what they produce shown and parsed again.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "files/user_error.h"
#include "fuzz_check.h"
#include "items/code_pages.h"
#include "items/encodings.h"
#include "items/field_editing.h"

using namespace kelvorn;

namespace {

// Every word, the lowest included, shows as a number text that stores it again.
void CheckPlainNumber(std::int32_t value) {
  Require(ParseNumber(NumberText(value)) == value, "ParseNumber(NumberText(v)) == v");
}

void CheckHexCode(std::int32_t code) {
  const std::string shown = HexCodeText(code);
  Require(ParseHexCode(shown) == code, "ParseHexCode(HexCodeText(c)) == c");
  if (code >= 0 && code <= 255) Require(shown.size() == 2, "a code 0..255 shows as two digits");
}

// Of a stored amount, the shown whole number stores back to the same amount.
void CheckFixed(std::int32_t word) {
  const std::string shown = FixedText(word);
  CheckPlainNumber(ParseNumber(shown));
  Require(FixedText(StoreFixed(shown)) == shown, "FixedText(StoreFixed(FixedText(w))) == FixedText(w)");
}

void CheckSpellLevel(std::int32_t value) {
  const std::string shown = SpellLevelText(value);
  CheckPlainNumber(ParseNumber(shown));
  if (value >= 0 && value <= 255) {
    Require(StoreSpellLevel(shown) == value, "StoreSpellLevel(SpellLevelText(v)) == v for 0..255");
  }
}

// A text as each field's box holds it: within the field's limit, and the same when it is typed again,
// so that the box and the command line agree on it whichever of them edited it first. Storing it
// either takes it or refuses it with the user's message.
void CheckEditedText(std::string_view utf8) {
  for (const RecordField& field : RecordFields()) {
    const EditedText edited = EditText(field.id, utf8);
    if (field.editing.maxLength > 0)
      Require(edited.text.size() <= field.editing.maxLength, "an edited text keeps to its limit");
    const EditedText again = EditText(field.id, DecodeToUtf8(edited.text, field.editing.codePage));
    Require(again.text == edited.text && again.adjustments.empty(), "an edited text edits to itself");
    try {
      StoreNoteOf(field.id, DecodeToUtf8(edited.text, field.editing.codePage));
    } catch (const UserError&) {
    }
    // The texts a note offers instead store what they say.
    try {
      if (const auto note = StoreNoteOf(field.id, utf8)) {
        for (const std::string& instead : note->numberTexts) {
          const auto insteadNote = StoreNoteOf(field.id, instead);
          Require(!insteadNote || !insteadNote->rule, "a text a note offers stores what it says");
        }
      }
    } catch (const UserError&) {
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first four bytes are a field's word, the rest is a text the user typed.
  std::int32_t word = 0;
  const std::size_t wordSize = std::min(size, sizeof word);
  std::memcpy(&word, data, wordSize);
  const std::string text(reinterpret_cast<const char*>(data) + wordSize, size - wordSize);

  CheckPlainNumber(word);
  CheckHexCode(word);
  CheckFixed(word);
  CheckSpellLevel(word);

  CheckEditedText(text);
  CheckHexCode(ParseHexCode(text));
  try {
    CheckPlainNumber(ParseNumber(text));
  } catch (const UserError&) {
  }
  try {
    CheckFixed(StoreFixed(text));
  } catch (const UserError&) {
  }
  try {
    const std::int32_t level = StoreSpellLevel(text);
    CheckPlainNumber(level);
    CheckSpellLevel(level);
  } catch (const UserError&) {
  }
  return 0;
}
