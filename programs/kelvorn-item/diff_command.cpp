// diff: two items field by field, fields matched by name, so an item of one format compares with an
// item of the other.

#include <memory>

#include "items/field_bytes.h"
#include "programs/kelvorn-item/commands.h"
#include "programs/kelvorn-item/exit_status.h"
#include "programs/kelvorn-item/field_display.h"
#include "programs/kelvorn-item/item_file.h"
#include "programs/kelvorn-item/terminal_text.h"

namespace kelvorn::cli {

namespace {

struct DiffRequest {
  std::string a;
  std::string b;
};

int DiffItems(const std::string& a, const std::string& b, Output& out) {
  std::optional<ItemFile> first = ReadItemOrReport(a);
  std::optional<ItemFile> second = ReadItemOrReport(b);
  if (!first || !second) return Trouble;
  const RecordView before = first->View();
  const RecordView after = second->View();

  bool differ = false;
  for (const RecordField& field : RecordFields()) {
    const bool inBefore = before.Has(field.id);
    const bool inAfter = after.Has(field.id);
    if (!inBefore && !inAfter) continue;
    if (inBefore && inAfter && SameField(before, after, field.id)) continue;
    differ = true;
    if (inBefore && inAfter) {
      out << ChangeLine(field.id, before, after) << '\n';
    } else {
      const ItemFile& holder = inBefore ? *first : *second;
      const RecordView& record = inBefore ? before : after;
      out << field.name << ": only in " << PrintableUtf8Text(holder.path) << ": "
          << ShownPrintable(record, field.id).value_or("") << " (" << RawHex(record, field.id) << ")\n";
    }
  }
  return differ ? AnswerNo : AnswerYes;
}

}  // namespace

Command SetupDiffCommand(CLI::App& program) {
  auto request = std::make_shared<DiffRequest>();
  CLI::App* diff =
      program.add_subcommand("diff", "Compares two items field by field; exit 1 when they differ, 2 on trouble");
  diff->add_option("A", request->a, "An item file")->type_name("")->required();
  diff->add_option("B", request->b, "Another item file, of either format")->type_name("")->required();
  return {diff, [request](const ProgramOptions&, Output& out) { return DiffItems(request->a, request->b, out); }, false,
          true};
}

}  // namespace kelvorn::cli
