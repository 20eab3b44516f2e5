// get: the texts of the named fields, one a line, as the main window or "Unknown values" shows them.

#include <memory>

#include "programs/kelvorn-item/commands.h"
#include "programs/kelvorn-item/exit_status.h"
#include "programs/kelvorn-item/field_display.h"
#include "programs/kelvorn-item/field_names.h"
#include "programs/kelvorn-item/item_file.h"
#include "programs/kelvorn-item/report.h"

namespace kelvorn::cli {

namespace {

struct GetRequest {
  std::string file;
  std::vector<std::string> fields;
};

int GetFields(const std::string& file, const std::vector<std::string>& names, Output& out) {
  std::vector<FieldId> fields;
  for (const std::string& name : names) fields.push_back(FieldOfName(name));
  std::optional<ItemFile> item = ReadItemOrReport(file);
  if (!item) return Failure;
  const RecordView record = item->View();
  try {
    for (const FieldId field : fields) RequireField(record, field);
  } catch (const UserError& error) {
    ReportFileError(file, error.what());
    return Failure;
  }
  // A field the window shows no text for (a quality outside 0..2, a flag other than 0 or 1) gives
  // an empty line, and a line break in a name is escaped, so that each field keeps its one line.
  for (const FieldId field : fields) out << ShownPrintable(record, field).value_or("") << '\n';
  return Success;
}

}  // namespace

Command SetupGetCommand(CLI::App& program) {
  auto request = std::make_shared<GetRequest>();
  CLI::App* get = program.add_subcommand("get", "The texts of fields, one a line, as the editor shows them");
  get->add_option("FILE", request->file, "An item file")->type_name("")->required();
  get->add_option("FIELD", request->fields, "Field names")->type_name("")->required();
  return {get,
          [request](const ProgramOptions&, Output& out) { return GetFields(request->file, request->fields, out); }};
}

}  // namespace kelvorn::cli
