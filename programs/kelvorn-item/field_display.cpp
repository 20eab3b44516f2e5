/*
 * Turns one field of a record into text: its bytes as hex, or its shown text decoded by the code
 * page its table entry names. ChangeLine joins both forms for two records.
 */
#include "programs/kelvorn-item/field_display.h"

#include <algorithm>

#include "items/code_pages.h"
#include "items/field_bytes.h"
#include "items/field_texts.h"
#include "programs/kelvorn-item/hex_text.h"
#include "programs/kelvorn-item/terminal_text.h"

namespace kelvorn::cli {

std::size_t FieldNameWidth() {
  // Worked out on the first call and kept. FieldsCommand subtracts each name's length from it, so
  // it must not be smaller than any name.
  static const std::size_t width = [] {
    std::size_t longest = 0;
    for (const RecordField& field : RecordFields()) longest = std::max(longest, field.name.size());
    return longest;
  }();
  return width;
}

std::string RawHex(const RecordView& record, FieldId field) { return HexText(FieldBytes(record, field)); }

std::optional<std::string> ShownUtf8(const RecordView& record, FieldId field) {
  const auto shown = ShownText(record, field);
  if (!shown) return std::nullopt;
  return DecodeToUtf8(*shown, FieldOf(field).editing.codePage);
}

std::optional<std::string> ShownPrintable(const RecordView& record, FieldId field) {
  const auto shown = ShownText(record, field);
  if (!shown) return std::nullopt;
  return PrintableRecordText(*shown, FieldOf(field).editing.codePage);
}

std::string ChangeLine(FieldId field, const RecordView& before, const RecordView& after) {
  // Both records must have the field, which DiffCommand checks first. Two values without shown
  // text look alike before the brackets, and only the hex tells them apart.
  return std::string(FieldOf(field).name) + ": " + ShownPrintable(before, field).value_or("") + " -> " +
         ShownPrintable(after, field).value_or("") + " (" + RawHex(before, field) + " -> " + RawHex(after, field) + ")";
}

}  // namespace kelvorn::cli
