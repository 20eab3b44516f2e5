#include "programs/kelvorn-item/item_text.h"

#include <cstdio>

#include "programs/kelvorn-item/field_display.h"
#include "programs/kelvorn-item/terminal_text.h"

namespace kelvorn::cli {

void PrintItemText(ItemFile& item, const std::vector<FieldId>& fields, CatalogueEntries& entries, Output& out) {
  const RecordView record = item.View();
  out << PrintableUtf8Text(item.path) << ": " << FormatName(item.format) << " item\n";
  for (const FieldId id : fields) {
    if (!record.Has(id)) continue;
    const RecordField& field = FieldOf(id);
    char placement[32];
    std::snprintf(placement, sizeof placement, " %3zu %2zu  ", *OffsetOf(id, item.format), field.size);
    const std::string raw = RawHex(record, id);
    const std::string text = ShownPrintable(record, id).value_or("");
    const auto entry = entries.EntryOf(record, id);
    out << field.name << std::string(FieldNameWidth() - field.name.size(), ' ') << placement << raw;
    if (!text.empty()) out << std::string(raw.size() < 8 ? 8 - raw.size() : 0, ' ') << "  " << text;
    if (entry) out << "  " << *entry;
    out << '\n';
  }
}

void PrintItemTsvLine(ItemFile& item, const std::vector<FieldId>& fields, Output& out) {
  const RecordView record = item.View();
  out << PrintableUtf8Text(item.path);
  for (const FieldId field : fields) {
    out << '\t';
    if (record.Has(field)) out << ShownPrintable(record, field).value_or("");
  }
  out << '\n';
}

}  // namespace kelvorn::cli
