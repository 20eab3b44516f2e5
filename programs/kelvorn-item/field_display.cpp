#include "programs/kelvorn-item/field_display.h"

#include <algorithm>

#include "items/code_pages.h"
#include "items/field_texts.h"

namespace kelvorn::cli {

namespace {

const std::uint8_t* FieldStart(const RecordView& record, FieldId field) {
  return record.Bytes().data() + *OffsetOf(field, record.Format());
}

}  // namespace

std::size_t FieldNameWidth() {
  static const std::size_t width = [] {
    std::size_t longest = 0;
    for (const RecordField& field : RecordFields()) longest = std::max(longest, field.name.size());
    return longest;
  }();
  return width;
}

std::string RawHex(const RecordView& record, FieldId field) {
  constexpr char digits[] = "0123456789abcdef";
  const std::uint8_t* bytes = FieldStart(record, field);
  const std::size_t size = FieldOf(field).size;
  std::string hex(2 * size, '0');
  for (std::size_t i = 0; i < size; ++i) {
    hex[2 * i] = digits[bytes[i] >> 4];
    hex[2 * i + 1] = digits[bytes[i] & 0xF];
  }
  return hex;
}

std::optional<std::string> ShownUtf8(const RecordView& record, FieldId field) {
  const auto shown = ShownText(record, field);
  if (!shown) return std::nullopt;
  return DecodeToUtf8(*shown, FieldOf(field).editing.codePage);
}

bool SameBytes(const RecordView& a, const RecordView& b, FieldId field) {
  const std::uint8_t* bytes = FieldStart(a, field);
  return std::equal(bytes, bytes + FieldOf(field).size, FieldStart(b, field));
}

std::string ChangeLine(FieldId field, const RecordView& before, const RecordView& after) {
  return std::string(FieldOf(field).name) + ": " + ShownUtf8(before, field).value_or("") + " -> " +
         ShownUtf8(after, field).value_or("") + " (" + RawHex(before, field) + " -> " + RawHex(after, field) + ")";
}

}  // namespace kelvorn::cli
