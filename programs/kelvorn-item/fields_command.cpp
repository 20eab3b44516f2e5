// fields: the field table, for finding a field's name and for the shell's completion.

#include <cstdio>

#include "programs/kelvorn-item/commands.h"
#include "programs/kelvorn-item/exit_status.h"
#include "programs/kelvorn-item/field_display.h"
#include "items/item_record.h"

namespace kelvorn::cli {

namespace {

std::string OffsetText(const std::optional<std::size_t>& offset) { return offset ? std::to_string(*offset) : "-"; }

int ListFields(Output& out) {
  for (const RecordField& field : RecordFields()) {
    char columns[32];
    std::snprintf(columns, sizeof columns, " %3s %3s %2zu", OffsetText(field.hifOffset).c_str(),
                  OffsetText(field.itmOffset).c_str(), field.size);
    out << field.name << std::string(FieldNameWidth() - field.name.size(), ' ') << columns;
    // The name of its meaning last, so that the columns before stay where scripts read them.
    if (!field.alias.empty()) out << ' ' << field.alias;
    out << '\n';
  }
  return Success;
}

}  // namespace

Command SetupFieldsCommand(CLI::App& program) {
  CLI::App* fields = program.add_subcommand("fields", "The fields: name, HIF offset, ITM offset, size, and the name of its meaning where it has one");
  return {fields, [](const ProgramOptions&, Output& out) { return ListFields(out); }};
}

}  // namespace kelvorn::cli
