// fields: the field table, for finding a field's name and for the shell's completion.

#include <cstdio>

#include "commands.h"
#include "exit_status.h"
#include "item_record.h"

namespace {

std::string OffsetText(const std::optional<std::size_t>& offset) {
  return offset ? std::to_string(*offset) : "-";
}

}  // namespace

int ListFields(Output& out) {
  for (const RecordField& field : RecordFields()) {
    char line[80];
    std::snprintf(line, sizeof line, "%-18.*s %3s %3s %2zu\n", static_cast<int>(field.name.size()), field.name.data(),
                  OffsetText(field.hifOffset).c_str(),
                  OffsetText(field.itmOffset).c_str(), field.size);
    out << line;
  }
  return Success;
}
