// fields: the field table, for finding a field's name and for the shell's completion.

#include <memory>

#include "programs/kelvorn-item/declared_commands.h"
#include "programs/kelvorn-item/exit_status.h"
#include "programs/kelvorn-item/field_display.h"
#include "programs/kelvorn-item/tsv_lines.h"
#include "items/item_record.h"

namespace kelvorn::cli {

namespace {

// The text right-aligned in a column of `width`, with the blank that parts it from the column before.
std::string Column(const std::string& text, std::size_t width) {
  return " " + std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

std::string OffsetText(const std::optional<std::size_t>& offset) { return offset ? std::to_string(*offset) : "-"; }

class FieldsCommand : public Command {
 public:
  explicit FieldsCommand(CLI::App& program)
      : Command(program, "fields",
                "The fields: name, HIF offset, ITM offset, size, and the name of its meaning where it has one") {
    Subcommand().add_flag("--tsv", tsv_, "Tab-separated columns under a line of headings");
  }

 private:
  int Execute(const ProgramOptions&, Output& out) override {
    if (tsv_) {
      out << TsvLine({"name", "hifOffset", "itmOffset", "size"});
      for (const RecordField& field : RecordFields()) {
        // A field that a format lacks has an empty column there, as show --tsv gives it.
        const auto offset = [](const std::optional<std::size_t>& at) { return at ? std::to_string(*at) : ""; };
        out << TsvLine(
            {std::string(field.name), offset(field.hifOffset), offset(field.itmOffset), std::to_string(field.size)});
      }
      return Success;
    }
    for (const RecordField& field : RecordFields()) {
      out << field.name << std::string(FieldNameWidth() - field.name.size(), ' ')
          << Column(OffsetText(field.hifOffset), 3) << Column(OffsetText(field.itmOffset), 3)
          << Column(std::to_string(field.size), 2);
      // The name of its meaning last, so that the columns before stay where scripts read them.
      if (!field.alias.empty()) out << ' ' << field.alias;
      out << "\n";
    }
    return Success;
  }

  bool tsv_ = false;
};

}  // namespace

std::unique_ptr<Command> DeclareFieldsCommand(CLI::App& program) { return std::make_unique<FieldsCommand>(program); }

}  // namespace kelvorn::cli
