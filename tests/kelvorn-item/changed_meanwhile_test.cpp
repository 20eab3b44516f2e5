// set and apply held still in the middle of a save while another program changes, replaces, moves
// or removes the file: the save is refused with words that say so, and what the other program did
// stays.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include <nlohmann/json.hpp>

#include "files/held_save.h"
#include "item_tool_fixture.h"
#include "support/field_text_cases.h"

using namespace kelvorn;

namespace {

class ChangedMeanwhile : public ItemTool {};

TEST_F(ChangedMeanwhile, ASaveUndoesNothingAnotherProgramDidMeanwhile) {
  const std::string changed = "Changed by another program since it was read, so left as it is";
  const std::string gone = "Moved, replaced or removed since it was read, so not saved";
  struct Case {
    std::string meanwhile;
    std::function<void()> act;
    std::string error;
    bool stays;  // the file is still there, with the other program's bytes
  };
  const std::vector<Case> cases{
      {"bytes written in place", [this] { WriteItem("a.hif", ItemFormat::Hif, {}, 7); }, changed, true},
      {"the same bytes written in place, its times kept",
       [this] {
         const auto written = std::filesystem::last_write_time(folder.File("a.hif"));
         WriteItem("a.hif", ItemFormat::Hif);
         std::filesystem::last_write_time(folder.File("a.hif"), written);
       },
       changed, true},
      {"replaced by another save",
       [this] {
         EXPECT_EQ(Run({"set", "a.hif", "Armor=3"}).status, 0);
       },
       gone, true},
      {"removed", [this] { std::filesystem::remove(folder.File("a.hif")); }, gone, false},
      {"moved away", [this] { std::filesystem::rename(folder.File("a.hif"), folder.File("b.hif")); }, gone, false},
  };
  const std::string path = folder.File("a.hif");
  for (const bool linked : {false, true}) {
    for (const std::string command : {"set", "apply"}) {
      for (const Case& c : cases) {
        SCOPED_TRACE(command + (linked ? " of a hard-linked file, " : ", ") + c.meanwhile);
        std::filesystem::remove(folder.File("b.hif"));
        std::filesystem::remove(folder.File("link.hif"));
        WriteItem("a.hif", ItemFormat::Hif);
        // A file with two names is rewritten in place, after its old bytes are copied.
        if (linked) std::filesystem::create_hard_link(path, folder.File("link.hif"));
        const ProgramRun shown = Run({"show", "--json", path});
        nlohmann::json document = nlohmann::json::parse(shown.out);
        document[0]["fields"]["Price"]["text"] = "5";
        folder.WriteText("edits.json", document.dump());
        const std::vector<std::string> words = command == "set"
                                                   ? std::vector<std::string>{"set", path, "Price=5"}
                                                   : std::vector<std::string>{"apply", folder.File("edits.json")};
        HeldSave save(KELVORN_ITEM, "KELVORN_WAIT_AT_FIRST_FILE_SYNC", words);
        ASSERT_TRUE(save.Reached());
        const std::string before = FileBytes("a.hif");
        c.act();
        const std::string after = c.stays ? FileBytes("a.hif") : "";
        EXPECT_EQ(save.Release(), 1);
        // A file with more names than one is rewritten in place by the other save too.
        const std::string error = linked && c.meanwhile == "replaced by another save" ? changed : c.error;
        EXPECT_EQ(save.Errors(), "kelvorn-item: " + path + ": " + error + "\n");
        EXPECT_EQ(std::filesystem::exists(path), c.stays);
        EXPECT_EQ(c.stays ? FileBytes("a.hif") : "", after);
        // Moved away, it keeps its bytes.
        EXPECT_EQ(std::filesystem::exists(folder.File("b.hif")) ? FileBytes("b.hif") : before, before);
      }
    }
  }
}

}  // namespace
