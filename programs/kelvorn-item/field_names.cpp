/*
 * Finds a field by a linear search of the field table and checks that a record's layout has it,
 * each refusing with an exception instead of a result.
 */
#include "field_names.h"

#include "ascii.h"
#include "item_file.h"
#include "report.h"

FieldId FieldOfName(std::string_view name) {
  for (const RecordField& field : RecordFields()) {
    if (EqualsIgnoringAsciiCase(field.name, name)) return field.id;
  }
  throw UsageError(UnknownFieldError(name));
}

void RequireField(const RecordView& record, FieldId field) {
  if (!record.Has(field)) throw FieldNotInFormatError(FieldOf(field).name, FormatName(record.Format()));
}
