// fields: the field table, for finding a field's name and for the shell's completion.

#include "programs/kelvorn-item/commands.h"
#include "programs/kelvorn-item/exit_status.h"
#include "programs/kelvorn-item/field_display.h"
#include "items/item_record.h"

namespace kelvorn::cli {

namespace {

// The text right-aligned in a column of `width`, with the blank that parts it from the column before.
std::string Column(const std::string& text, std::size_t width) {
  return " " + std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

std::string OffsetText(const std::optional<std::size_t>& offset) { return offset ? std::to_string(*offset) : "-"; }

int ListFields(Output& out) {
  for (const RecordField& field : RecordFields()) {
    out << field.name << std::string(FieldNameWidth() - field.name.size(), ' ') << Column(OffsetText(field.hifOffset), 3)
        << Column(OffsetText(field.itmOffset), 3) << Column(std::to_string(field.size), 2) << "\n";
  }
  return Success;
}

}  // namespace

Command SetupFieldsCommand(CLI::App& program) {
  CLI::App* fields = program.add_subcommand("fields", "The fields: name, HIF offset, ITM offset, size");
  return {fields, [](const ProgramOptions&, Output& out) { return ListFields(out); }};
}

}  // namespace kelvorn::cli
