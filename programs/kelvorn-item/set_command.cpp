// set: stores texts into fields as the main window's save stores them. Every assignment is tried
// before anything is written, so one refused text leaves the file as it was.

#include <memory>

#include "items/item_files.h"
#include "programs/kelvorn-item/command_errors.h"
#include "programs/kelvorn-item/declared_commands.h"
#include "programs/kelvorn-item/exit_status.h"
#include "programs/kelvorn-item/field_names.h"
#include "programs/kelvorn-item/item_edits.h"
#include "programs/kelvorn-item/item_file.h"
#include "programs/kelvorn-item/terminal_text.h"

namespace kelvorn::cli {

namespace {

// The text is typed as show prints it: "\\" for a backslash and "\xHH" for any byte.
FieldEdit EditOf(const std::string& assignment) {
  const auto equals = assignment.find('=');
  if (equals == std::string::npos) throw UsageError(NotAnAssignmentError(assignment));
  const FieldId field = FieldOfName(std::string_view(assignment).substr(0, equals));
  return {field, FieldEdit::Kind::Text,
          UnescapedFieldText(std::string_view(assignment).substr(equals + 1), FieldOf(field).editing.codePage)};
}

class SetCommand : public Command {
 public:
  explicit SetCommand(CLI::App& program)
      : Command(program, "set", "Stores texts into fields as the editor's save does") {
    CLI::App& set = Subcommand();
    set.add_flag("--dry-run", dryRun_, "Prints each field that would change and writes nothing");
    output_ =
        set.add_option("-o,--output", outputName_, "Writes the changed item to OUT, of FILE's format, not to FILE")
            ->type_name("OUT");
    set.add_option("FILE", file_, "An item file")->type_name("")->required();
    set.add_option("FIELD=TEXT", assignments_, "Assignments, all checked before anything is written")
        ->type_name("")
        ->required();
  }

 private:
  int Execute(const ProgramOptions&, Output& out) override {
    std::vector<FieldEdit> edits;
    for (const std::string& assignment : assignments_) edits.push_back(EditOf(assignment));
    const bool toOutput = output_->count() > 0;
    // An empty name, from an empty variable in a script, must not fall back to the file itself.
    if (toOutput && outputName_.empty()) throw UsageError(EmptyOutputError());
    const std::optional<ItemFile> item = ReadItem(file_);
    if (!item) return Failure;
    if (toOutput && !OutputTakes(*item, outputName_)) return Failure;

    const std::optional<ItemFile> edited = EditedItem(*item, edits, false);
    if (!edited) return Failure;
    return SaveEditedItem(*item, *edited, {toOutput ? outputName_ : file_, dryRun_, ""}, out);
  }

  std::string file_;
  std::vector<std::string> assignments_;  // FIELD=TEXT
  bool dryRun_ = false;
  std::string outputName_;
  CLI::Option* output_ = nullptr;  // given: the file to write, not FILE itself
};

}  // namespace

std::unique_ptr<Command> DeclareSetCommand(CLI::App& program) { return std::make_unique<SetCommand>(program); }

}  // namespace kelvorn::cli
