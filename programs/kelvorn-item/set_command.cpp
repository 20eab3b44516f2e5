// set: stores texts into fields as the main window's save stores them. Every assignment is tried
// before anything is written, so one refused text leaves the file as it was.

#include <memory>

#include "items/item_files.h"
#include "programs/kelvorn-item/command_errors.h"
#include "programs/kelvorn-item/commands.h"
#include "programs/kelvorn-item/exit_status.h"
#include "programs/kelvorn-item/field_names.h"
#include "programs/kelvorn-item/item_edits.h"
#include "programs/kelvorn-item/item_file.h"
#include "programs/kelvorn-item/report.h"
#include "programs/kelvorn-item/terminal_text.h"

namespace kelvorn::cli {

namespace {

struct SetRequest {
  std::string file;
  std::vector<std::string> assignments;  // FIELD=TEXT
  bool dryRun = false;
  std::optional<std::string> output;  // none: the file itself
};

// The text is typed as show prints it: "\\" for a backslash and "\xHH" for any byte.
FieldEdit EditOf(const std::string& assignment) {
  const auto equals = assignment.find('=');
  if (equals == std::string::npos) throw UsageError(NotAnAssignmentError(assignment));
  const FieldId field = FieldOfName(std::string_view(assignment).substr(0, equals));
  return {field, FieldEdit::Kind::Text,
          UnescapedFieldText(std::string_view(assignment).substr(equals + 1), FieldOf(field).editing.codePage)};
}

int SetFields(const SetRequest& request, Output& out) {
  std::vector<FieldEdit> edits;
  for (const std::string& assignment : request.assignments) edits.push_back(EditOf(assignment));
  // An empty name, from an empty variable in a script, must not fall back to the file itself.
  if (request.output && request.output->empty()) throw UsageError(EmptyOutputError());
  const std::optional<ItemFile> item = ReadItemOrReport(request.file);
  if (!item) return Failure;
  if (request.output && !OutputTakes(*item, *request.output)) return Failure;

  const std::optional<ItemFile> edited = EditedItem(*item, edits, false);
  if (!edited) return Failure;
  return SaveEditedItem(*item, *edited, {request.output.value_or(request.file), request.dryRun, ""}, out);
}

}  // namespace

Command SetupSetCommand(CLI::App& program) {
  auto request = std::make_shared<SetRequest>();
  auto output = std::make_shared<std::string>();
  CLI::App* set = program.add_subcommand("set", "Stores texts into fields as the editor's save does");
  set->add_flag("--dry-run", request->dryRun, "Prints each field that would change and writes nothing");
  CLI::Option* outputOption =
      set->add_option("-o,--output", *output, "Writes the changed item to OUT, of FILE's format, not to FILE")
          ->type_name("OUT");
  set->add_option("FILE", request->file, "An item file")->type_name("")->required();
  set->add_option("FIELD=TEXT", request->assignments, "Assignments, all checked before anything is written")
      ->type_name("")
      ->required();
  return {set, [request, output, outputOption](const ProgramOptions&, Output& out) {
            if (outputOption->count() > 0) request->output = *output;
            return SetFields(*request, out);
          }};
}

}  // namespace kelvorn::cli
