// What a script must be able to rely on: a command that would damage a file refuses and writes
// nothing, and the exit status tells "no" (1) from trouble and usage (2).

#include <unistd.h>

#include <filesystem>

#include "item_tool_fixture.h"

using namespace kelvorn;

namespace {

class Refusals : public ItemTool {};

constexpr char hint[] = "\nRun with --help for more information.\n";

TEST_F(Refusals, EachRefusalAndItsExitStatus) {
  WriteItem("a.hif", ItemFormat::Hif, [](RecordView& record) { record.SetWord(FieldId::Price, 100); });
  WriteItem("b.hif", ItemFormat::Hif);
  WriteItem("c.itm", ItemFormat::Itm);
  std::filesystem::create_symlink("c.itm", folder.File("link.hif"));
  std::filesystem::create_hard_link(folder.File("c.itm"), folder.File("hard.hif"));
  folder.Write("long.hif", std::vector<std::uint8_t>(401));
  folder.Write("short.hif", std::vector<std::uint8_t>(399));
  // 10 GB that take no room: a save would write 400 of them.
  folder.Write("sparse.hif", {});
  std::filesystem::resize_file(folder.File("sparse.hif"), 10'000'000'000);
  folder.WriteText("Data.txt", "");
  const std::vector<std::string> before = {FileBytes("a.hif"), FileBytes("c.itm"), FileBytes("long.hif")};

  const std::string convertHint = "; kelvorn-item convert changes an item's format\n";
  Expect({
      // An output is of its input's format, and named.
      {{"set", "-o", "b.itm", "a.hif", "Price=200"},
       2,
       "",
       "kelvorn-item: Cannot write a HIF item as b.itm, an ITM file" + convertHint},
      {{"set", "--output=d.hif", "c.itm", "Price=200"},
       2,
       "",
       "kelvorn-item: Cannot write an ITM item as d.hif, a HIF file" + convertHint},
      {{"set", "-o", "", "c.itm", "Price=77"}, 2, "", "kelvorn-item: --output names no file\n"},
      {{"set", "-o", "b.txt", "a.hif", "Price=77"}, 1, "", "kelvorn-item: b.txt: Not ITM or HIF file !\n"},
      // A link to the input under the other format's name is the input itself.
      {{"convert", "c.itm", "link.hif"}, 2, "", "kelvorn-item: 'c.itm' and 'link.hif' are the same file\n"},
      {{"convert", "c.itm", "hard.hif"}, 2, "", "kelvorn-item: 'c.itm' and 'hard.hif' are the same file\n"},
      {{"get", "c.itm", "HifOnly396"}, 1, "", "kelvorn-item: c.itm: 'HifOnly396' is not a field of an ITM item\n"},
      // diff and check: 1 is the answer "no", 2 is trouble.
      {{"diff", "a.hif", "a.hif"}, 0, "", ""},
      {{"diff", "a.hif", "b.hif"}, 1, "Price: 100 -> 0 (64000000 -> 00000000)\n", ""},
      {{"diff", "a.hif", "none.hif"}, 2, "", "kelvorn-item: none.hif: File not found\n"},
      {{"check", "long.hif"}, 1, "long.hif: the file holds 401 bytes; a save writes 400\n", ""},
      {{"check", "sparse.hif"}, 1, "sparse.hif: the file holds 10000000000 bytes; a save writes 400\n", ""},
      {{"check", "long.hif", "short.hif"},
       2,
       "long.hif: the file holds 401 bytes; a save writes 400\n",
       "kelvorn-item: short.hif: Read beyond end of file\n"},
      // The command line itself.
      {{"bogus", "a.hif"},
       2,
       "",
       "kelvorn-item: 'bogus' is not a command; the commands are show, card, get, set, apply, convert, diff, "
       "check, fields, picture, pictures, new, rebuild, bases, affixes, uniques, spells, oils, heroes, hero, take, "
       "put" +
           std::string(hint)},
      {{"help", "paint"},
       2,
       "",
       "kelvorn-item: 'paint' is not a command; the commands are show, card, get, set, apply, convert, diff, "
       "check, fields, picture, pictures, new, rebuild, bases, affixes, uniques, spells, oils, heroes, hero, take, "
       "put\n"},
      {{"--bogus"}, 2, "", "kelvorn-item: The following argument was not expected: --bogus" + std::string(hint)},
      {{"show", "--json", "--tsv", "a.hif"}, 2, "", "kelvorn-item: --json excludes --tsv" + std::string(hint)},
      {{"show", "--fields", "Price,Colour", "a.hif"}, 2, "", "kelvorn-item: 'Colour' is not a field of an item\n"},
      // --catalogue is for the commands that print catalogue lines.
      {{"--catalogue", "Data.txt", "diff", "a.hif", "a.hif"}, 2, "", "kelvorn-item: diff takes no --catalogue\n"},
      {{"get", "--catalogue", "Data.txt", "a.hif", "Price"}, 2, "", "kelvorn-item: get takes no --catalogue\n"},
      {{"check", "--catalogue=Data.txt", "a.hif"}, 2, "", "kelvorn-item: check takes no --catalogue\n"},
      {{"--catalogue", "Data.txt", "fields"}, 2, "", "kelvorn-item: fields takes no --catalogue\n"},
      {{"--catalogue", "Data.txt", "apply", "none.json"}, 2, "", "kelvorn-item: apply takes no --catalogue\n"},
      // An empty argument, as from an empty variable, names nothing.
      {{"show", ""}, 2, "", "kelvorn-item: An empty FILE names nothing\n"},
      {{"apply", ""}, 2, "", "kelvorn-item: An empty DOCUMENT names nothing\n"},
      {{"diff", "a.hif", ""}, 2, "", "kelvorn-item: An empty B names nothing\n"},
      {{"set", "", "Price=1"}, 2, "", "kelvorn-item: An empty FILE names nothing\n"},
  });
  EXPECT_EQ((std::vector<std::string>{FileBytes("a.hif"), FileBytes("c.itm"), FileBytes("long.hif")}), before);
  for (const std::string name : {"b.itm", "b.txt", "d.hif"}) {
    EXPECT_FALSE(std::filesystem::exists(folder.File(name))) << name;
  }
}

// Help and version are output too: one that cannot be written is a failure, and said; for diff and
// check, whose 1 is the answer "differs", it is trouble.
TEST_F(Refusals, OutputIntoAFullDeviceFails) {
  WriteItem("a.hif", ItemFormat::Hif);
  WriteItem("other.hif", ItemFormat::Hif, [](RecordView& record) { record.SetWord(FieldId::Price, 9); });
  WriteItem("odd.hif", ItemFormat::Hif, [](RecordView& record) { record.SetByte(FieldId::Quality, 7); });
  for (const auto& [command, status] : std::vector<std::pair<std::string, int>>{{"--help", 1},
                                                                                {"--version", 1},
                                                                                {"get a.hif Price", 1},
                                                                                {"diff a.hif other.hif", 2},
                                                                                {"check odd.hif", 2}}) {
    const ProgramRun run =
        RunProgram("/bin/sh", {"-c", "exec \"$0\" " + command + " >/dev/full", KELVORN_ITEM}, folder.Path());
    EXPECT_EQ(run.status, status) << command;
    EXPECT_EQ(run.err, "kelvorn-item: standard output: Disk full\n") << command;
  }
}

}  // namespace
