// set: stores texts into fields as the main window's save stores them, each edited first as the
// field's box would edit it when typed. Every assignment is tried before anything is written, so one
// refused text leaves the file as it was.

#include <memory>
#include <utility>

#include "programs/kelvorn-item/commands.h"
#include "programs/kelvorn-item/exit_status.h"
#include "programs/kelvorn-item/field_display.h"
#include "programs/kelvorn-item/field_names.h"
#include "items/code_pages.h"
#include "items/field_editing.h"
#include "items/field_texts.h"
#include "programs/kelvorn-item/item_file.h"
#include "items/item_files.h"
#include "programs/kelvorn-item/report.h"

namespace kelvorn::cli {

namespace {

struct SetRequest {
  std::string file;
  std::vector<std::string> assignments;  // FIELD=TEXT
  bool dryRun = false;
  std::string output;  // empty: the file itself
};

struct Assignment {
  FieldId field;
  std::string text;  // in UTF-8, as given
};

Assignment AssignmentOf(const std::string& argument) {
  const auto equals = argument.find('=');
  if (equals == std::string::npos) throw UsageError(NotAnAssignmentError(argument));
  return {FieldOfName(std::string_view(argument).substr(0, equals)), argument.substr(equals + 1)};
}

int SetFields(const SetRequest& request, Output& out) {
  std::vector<Assignment> assignments;
  for (const std::string& argument : request.assignments) assignments.push_back(AssignmentOf(argument));
  std::optional<ItemFile> item = ReadItemOrReport(request.file);
  if (!item) return Failure;

  ItemFile changed = *item;
  RecordView record = changed.View();
  bool refused = false;
  for (const Assignment& assignment : assignments) {
    const std::string_view name = FieldOf(assignment.field).name;
    try {
      RequireField(record, assignment.field);
    } catch (const UserError& error) {
      ReportFileError(request.file, error.what());
      refused = true;
      continue;
    }
    try {
      StoreText(record, assignment.field, EditText(assignment.field, assignment.text).text);
    } catch (const UserError& error) {
      // The message quotes the edited text, in the field's code page, as the window's does.
      const std::string message = DecodeToUtf8(error.what(), FieldOf(assignment.field).editing.codePage);
      ReportFileError(request.file, std::string(name) + ": " + message);
      refused = true;
    }
  }
  if (refused) return Failure;

  if (request.dryRun) {
    const RecordView before = item->View();
    for (const RecordField& field : RecordFields()) {
      if (record.Has(field.id) && !SameBytes(before, record, field.id)) {
        out << ChangeLine(field.id, before, record) << '\n';
      }
    }
    return Success;
  }
  const std::string& target = request.output.empty() ? request.file : request.output;
  try {
    WriteRecordFile(target, changed.bytes);
  } catch (const UserError& error) {
    ReportFileError(target, error.what());
    return Failure;
  }
  return Success;
}

}  // namespace

Command SetupSetCommand(CLI::App& program) {
  auto request = std::make_shared<SetRequest>();
  CLI::App* set = program.add_subcommand("set", "Stores texts into fields as the editor's save does");
  set->add_flag("--dry-run", request->dryRun, "Prints each field that would change and writes nothing");
  set->add_option("-o,--output", request->output, "Writes the changed item to OUT, not to FILE")->type_name("OUT");
  set->add_option("FILE", request->file, "An item file")->type_name("")->required();
  set->add_option("FIELD=TEXT", request->assignments, "Assignments, all checked before anything is written")
      ->type_name("")
      ->required();
  return {set, [request](const ProgramOptions&, Output& out) { return SetFields(*request, out); }};
}

}  // namespace kelvorn::cli
