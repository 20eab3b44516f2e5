// convert: an item of one format as an item of the other, by the conversion window's rules.

#include <memory>

#include "programs/kelvorn-item/command_errors.h"
#include "programs/kelvorn-item/commands.h"
#include "programs/kelvorn-item/exit_status.h"
#include "programs/kelvorn-item/file_status.h"
#include "programs/kelvorn-item/item_file.h"
#include "items/item_files.h"
#include "items/record_conversion.h"
#include "programs/kelvorn-item/report.h"

namespace kelvorn::cli {

namespace {

struct ConvertRequest {
  std::string from;
  std::string to;
};

int ConvertItem(const std::string& from, const std::string& to) {
  ItemFormat target{};
  try {
    target = ItemFormatOfName(to);
  } catch (const UserError& error) {
    ReportFileError(to, error.what());
    return Failure;
  }
  std::optional<ItemFile> source = ReadItemOrReport(from);
  if (!source) return Failure;
  if (source->format == target) throw UsageError(SameFormatError(FormatName(target)));
  // As cp does: a link to the input under the other format's name would be overwritten with the
  // other layout, and the item lost.
  if (SameFile(from, to)) throw UsageError(SameFileError(from, to));

  // Every field of the target takes a value from the source, so the record it starts from plays
  // no part.
  ItemRecord converted{};
  RecordView targetRecord(converted, target);
  ConvertRecord(source->View(), targetRecord);
  try {
    WriteRecordFile(to, converted);
  } catch (const UserError& error) {
    ReportFileError(to, error.what());
    return Failure;
  }
  return Success;
}

}  // namespace

Command SetupConvertCommand(CLI::App& program) {
  auto request = std::make_shared<ConvertRequest>();
  CLI::App* convert =
      program.add_subcommand("convert", "Turns an item into the other format, as the conversion window does");
  convert->add_option("IN", request->from, "The item file to convert")->type_name("")->required();
  convert->add_option("OUT", request->to, "The item file to write; its name tells the other format")
      ->type_name("")
      ->required();
  return {convert, [request](const ProgramOptions&, Output&) { return ConvertItem(request->from, request->to); }};
}

}  // namespace kelvorn::cli
