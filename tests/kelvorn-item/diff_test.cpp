/*
 * Compares pairs of item files with the diff command, which prints a line for each differing field
 * with its shown texts and its bytes in hex. Equal items give status 0 and no output, differing
 * ones 1, and a missing file or argument 2. One test walks the whole field table with random
 * items, another pairs a HIF with an ITM file, where fields are matched by name because the
 * formats do not hold the same ones.
 */
#include "items/encodings.h"
#include "item_tool_fixture.h"
#include "support/field_text_cases.h"
#include "support/random_items.h"

using namespace kelvorn;

namespace {

class Diff : public ItemTool {};

TEST_F(Diff, AnItemAgainstItselfIsEqual) {
  RandomItems items(SeedOfThisRun());
  WriteRecord("a.hif", items.Next(ItemFormat::Hif));
  Expect({{{"diff", "a.hif", "a.hif"}, 0, "", ""}});
}

// Changing any one field, whatever its place and size, names that field alone.
TEST_F(Diff, AChangeOfOneFieldNamesThatField) {
  RandomItems items(SeedOfThisRun());
  for (const ItemFormat format : {ItemFormat::Hif, ItemFormat::Itm}) {
    const std::string a = format == ItemFormat::Hif ? "a.hif" : "a.itm";
    const std::string b = format == ItemFormat::Hif ? "b.hif" : "b.itm";
    ItemRecord item = items.Next(format);
    // Names without line breaks, so that each field's line is one line.
    RecordView record(item, format);
    record.SetNameField(FieldId::Name, StoreName("Short Sword"));
    record.SetNameField(FieldId::IdentifiedName, StoreName("Blade of the Eye"));
    WriteRecord(a, item);
    for (const RecordField& field : RecordFields()) {
      const auto offset = OffsetOf(field.id, format);
      // A field without an offset in this format has no bytes to change.
      if (!offset) continue;
      ItemRecord changed = item;
      // Flips the lowest bit of the field's last byte: for a 4-byte field that is the byte at its
      // offset plus 3, for a 1-byte field its only one. A diff that compared too few bytes of a
      // field would miss it.
      changed[*offset + field.size - 1] ^= 0x01;
      WriteRecord(b, changed);
      const ProgramRun run = Run({"diff", a, b});
      EXPECT_EQ(run.status, 1) << field.name;
      // The output has to start with the field's name, and the single line break counted next
      // rules out a second field being named.
      EXPECT_EQ(run.out.rfind(std::string(field.name) + ": ", 0), 0u) << field.name << ": " << run.out;
      EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
    }
  }
}

TEST_F(Diff, FieldsAreMatchedByNameAcrossFormats) {
  WriteItem("a.hif", ItemFormat::Hif, [](RecordView& record) {
    record.SetNameField(FieldId::Name, StoreName("Sword"));
    record.SetWord(FieldId::HifOnly396, 9);
  });
  WriteItem("b.itm", ItemFormat::Itm, [](RecordView& record) {
    record.SetNameField(FieldId::Name, StoreName("Axe"));
    record.SetWord(FieldId::Price, 100);
  });
  // Numbers are stored low byte first, so a price of 100, hex 64, reads 64000000. ItmOnly28 is
  // reported although it is 0, since a field that only one format has counts as a difference
  // whatever its value.
  Expect({
      {{"diff", "a.hif", "b.itm"},
       1,
       "ItmOnly28: only in b.itm: 0 (00000000)\n"
       "Name: Sword -> Axe (" +
           HexOf(NameBytesOf("Sword")) + " -> " + HexOf(NameBytesOf("Axe")) +
           ")\n"
           "Price: 0 -> 100 (00000000 -> 64000000)\n"
           "HifOnly396: only in a.hif: 9 (09000000)\n",
       ""},
      {{"diff", "a.hif", "c.itm"}, 2, "", "kelvorn-item: c.itm: File not found\n"},
      {{"diff", "a.hif"}, 2, "", "kelvorn-item: B is required\nRun with --help for more information.\n"},
  });
}

}  // namespace
