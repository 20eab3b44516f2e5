// get: the texts of the named fields, one a line, as the main window or "Unknown values" shows them.

#include <memory>

#include "programs/kelvorn-item/declared_commands.h"
#include "programs/kelvorn-item/exit_status.h"
#include "programs/kelvorn-item/field_display.h"
#include "programs/kelvorn-item/field_names.h"
#include "programs/kelvorn-item/item_file.h"

namespace kelvorn::cli {

namespace {

class GetCommand : public Command {
 public:
  explicit GetCommand(CLI::App& program)
      : Command(program, "get", "The texts of fields, one a line, as the editor shows them") {
    Subcommand().add_option("FILE", file_, "An item file")->type_name("")->required();
    Subcommand().add_option("FIELD", fieldNames_, "Field names")->type_name("")->required();
  }

 private:
  int Execute(const ProgramOptions&, Output& out) override {
    std::vector<FieldId> fields;
    for (const std::string& name : fieldNames_) fields.push_back(FieldOfName(name));
    std::optional<ItemFile> item = ReadItem(file_);
    if (!item) return Failure;
    const RecordView record = item->View();
    if (!Reporting(file_, [&] {
          for (const FieldId field : fields) RequireField(record, field);
        })) {
      return Failure;
    }
    // A field the window shows no text for (a quality outside 0..2, a flag other than 0 or 1) gives
    // an empty line, and a line break in a name is escaped, so that each field keeps its one line.
    for (const FieldId field : fields) out << ShownPrintable(record, field).value_or("") << '\n';
    return Success;
  }

  std::string file_;
  std::vector<std::string> fieldNames_;
};

}  // namespace

std::unique_ptr<Command> DeclareGetCommand(CLI::App& program) { return std::make_unique<GetCommand>(program); }

}  // namespace kelvorn::cli
