/*
 * Resolves typed field names to ids through the field table and checks that a record's format has
 * a field. Unknown names and fields missing from the format end in exceptions for the caller.
 */
#include "programs/kelvorn-item/field_names.h"

#include "items/ascii.h"
#include "programs/kelvorn-item/command_errors.h"
#include "programs/kelvorn-item/item_file.h"
#include "programs/kelvorn-item/report.h"

namespace kelvorn::cli {

FieldId FieldOfName(std::string_view name) {
  for (const RecordField& field : RecordFields()) {
    // Without the test for an empty alias, an empty name would match the first field that has
    // none.
    if (EqualsIgnoringAsciiCase(field.name, name) ||
        (!field.alias.empty() && EqualsIgnoringAsciiCase(field.alias, name))) {
      return field.id;
    }
  }
  throw UsageError(UnknownFieldError(name));
}

std::vector<FieldId> SelectedFields(const std::vector<std::string>& names) {
  std::vector<FieldId> fields;
  if (names.empty()) {
    for (const RecordField& field : RecordFields()) fields.push_back(field.id);
  }
  // Adds nothing when no names were given, so the full list above stays as it is.
  for (const std::string& name : names) fields.push_back(FieldOfName(name));
  return fields;
}

void RequireField(const RecordView& record, FieldId field) {
  if (!record.Has(field)) throw FieldNotInFormatError(FieldOf(field).name, FormatName(record.Format()));
}

}  // namespace kelvorn::cli
