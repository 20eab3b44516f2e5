#pragma once
// kelvorn-item run as a process in a folder of the test's own, on item files made in that folder.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "files/hex_digits.h"
#include "items/item_record.h"
#include "in_process_run.h"
#include "support/program_run.h"
#include "support/temp_folder.h"

namespace kelvorn {

// One run of the program: the arguments, and what it must print and return.
struct ToolCase {
  std::vector<std::string> arguments;
  int status;
  std::string out;
  std::string err;
};

inline std::string HexOf(const std::string& bytes) {
  std::string hex;
  for (const char c : bytes) {
    hex += kelvorn::hexDigits[static_cast<unsigned char>(c) >> 4];
    hex += kelvorn::hexDigits[static_cast<unsigned char>(c) & 0xF];
  }
  return hex;
}

class ItemTool : public ::testing::Test {
 protected:
  ProgramRun Run(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {},
                 const std::string& input = {}) const {
    return RunProgram(KELVORN_ITEM, arguments, folder.Path(), environment, input);
  }

  // Runs each case in the test's own process and compares all it gives; Run starts the program as
  // a process of its own, for what only a process shows.
  void Expect(const std::vector<ToolCase>& cases) const {
    for (const ToolCase& c : cases) {
      std::string command;
      for (const std::string& argument : c.arguments) command += " " + argument;
      const ProgramRun run = RunInProcess(c.arguments, folder.Path());
      EXPECT_EQ(run.status, c.status) << command << "\n" << run.err;
      EXPECT_EQ(run.out, c.out) << command;
      EXPECT_EQ(run.err, c.err) << command;
    }
  }

  // An item file named `name` in the folder, made by setting fields on a record of `fill` bytes.
  std::string WriteItem(const std::string& name, ItemFormat format, const std::function<void(RecordView&)>& set = {},
                        std::uint8_t fill = 0) const {
    ItemRecord bytes;
    bytes.fill(fill);
    RecordView record(bytes, format);
    if (set) set(record);
    return WriteRecord(name, bytes);
  }
  std::string WriteRecord(const std::string& name, const ItemRecord& bytes) const {
    folder.Write(name, {bytes.begin(), bytes.end()});
    return name;
  }
  std::string FileBytes(const std::string& name) const {
    const auto bytes = TempFolder::Read(folder.File(name));
    return {bytes.begin(), bytes.end()};
  }
  // The bytes of one field in the file.
  std::string FieldBytes(const std::string& name, FieldId field, ItemFormat format) const {
    return FileBytes(name).substr(*OffsetOf(field, format), FieldOf(field).size);
  }

  TempFolder folder;
};

}  // namespace kelvorn
