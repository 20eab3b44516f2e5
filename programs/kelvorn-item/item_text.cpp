/*
 * Prints a heading, then a row for each field the record has, taking bytes and text from its view
 * and the entry from the catalogue.
 */
#include "programs/kelvorn-item/item_text.h"

#include <cstdio>

#include "programs/kelvorn-item/field_display.h"

namespace kelvorn::cli {

void PrintItemText(ItemFile& item, CatalogueEntries& entries, Output& out) {
  const RecordView record = item.View();
  out << item.path << ": " << FormatName(item.format) << " item\n";
  for (const RecordField& field : RecordFields()) {
    if (!record.Has(field.id)) continue;
    char placement[32];
    std::snprintf(placement, sizeof placement, " %3zu %2zu  ", *OffsetOf(field.id, item.format), field.size);
    const std::string raw = RawHex(record, field.id);
    const std::string text = ShownUtf8(record, field.id).value_or("");
    const auto entry = entries.EntryOf(record, field.id);
    // The subtraction is unsigned, so FieldNameWidth must be at least the longest name.
    out << field.name << std::string(FieldNameWidth() - field.name.size(), ' ') << placement << raw;
    // Pads short bytes to eight characters: four hex digits get four spaces, then the two before
    // the text.
    if (!text.empty()) out << std::string(raw.size() < 8 ? 8 - raw.size() : 0, ' ') << "  " << text;
    if (entry) out << "  " << *entry;
    out << '\n';
  }
}

}  // namespace kelvorn::cli
