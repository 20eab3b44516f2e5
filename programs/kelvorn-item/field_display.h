#pragma once
// A field's bytes and text as the commands print them. Printed texts are UTF-8; the record holds
// bytes in the field's code page, as the main window reads them.

#include <optional>
#include <string>
#include <string_view>

#include "items/item_record.h"

namespace kelvorn::cli {

// The length of the longest field name, for columns that line up.
std::size_t FieldNameWidth();

// The field's bytes in file order, two lower-case hexadecimal digits each ("c0feffff").
std::string RawHex(const RecordView& record, FieldId field);

// ShownText in UTF-8: none where the main window keeps its control as it was.
std::optional<std::string> ShownUtf8(const RecordView& record, FieldId field);
// The same for a terminal or a line of text: the control characters of a name escaped.
std::optional<std::string> ShownPrintable(const RecordView& record, FieldId field);

// "Price: 100 -> 200 (64000000 -> c8000000)", with the texts printable.
std::string ChangeLine(FieldId field, const RecordView& before, const RecordView& after);

}  // namespace kelvorn::cli
