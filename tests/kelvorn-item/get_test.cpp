/*
 * Reads single fields with the get command and checks that each requested name yields one line
 * holding the field's shown text, in the order asked. SetUp writes a.hif before each test, with
 * values whose shown text differs from the stored number or that are reached through a second
 * name. The failing runs print nothing on standard output.
 */
#include "items/encodings.h"
#include "item_tool_fixture.h"

using namespace kelvorn;

namespace {

class Get : public ItemTool {
 protected:
  void SetUp() override {
    WriteItem("a.hif", ItemFormat::Hif, [](RecordView& record) {
      // The name is stored with the single byte F6 for its second letter, and get must print that
      // letter as UTF-8.
      record.SetNameField(FieldId::IdentifiedName, StoreName("R\xF6hre"));
      record.SetWord(FieldId::ItemType, 0x1A);
      // This is shown as -1, not 255.
      record.SetWord(FieldId::SpellLevel, 255);
      record.SetWord(FieldId::Identified, 5);
      record.SetByte(FieldId::Quality, 2);
      record.SetWord(FieldId::Unknown356, 7);
      record.SetByte(FieldId::Unknown250, 3);
    });
  }
};

TEST_F(Get, TheShownTextsOneALine) {
  // Every name keeps its own line, even a repeated one or one whose text is empty, so a caller can
  // match lines to names by position.
  Expect({
      {{"get", "a.hif", "ItemType"}, 0, "1A\n", ""},
      {{"get", "a.hif", "identifiedname", "SPELLLEVEL", "Quality", "HifOnly396"}, 0, "R\u00F6hre\n-1\nUnique\n0\n", ""},
      // A field is also named by its meaning, in any case.
      {{"get", "a.hif", "TargetArmor", "unknown356", "magicstuffbyte2", "HellfireEffects"}, 0, "7\n7\n3\n0\n", ""},
      // A flag the check box cannot show has no text, and keeps its line.
      {{"get", "a.hif", "Identified", "Price"}, 0, "\n0\n", ""},
      {{"get", "a.hif", "Price", "price"}, 0, "0\n0\n", ""},
  });
}

TEST_F(Get, Failures) {
  // Price is valid and comes first in the first two runs, yet it is not printed: one bad name
  // withholds the whole output. A name that no format knows gives status 2, while one that only
  // the other format has gives 1 and names the file.
  Expect({
      {{"get", "a.hif", "Price", "Colour"}, 2, "", "kelvorn-item: 'Colour' is not a field of an item\n"},
      {{"get", "a.hif", "Price", "ItmOnly28"},
       1,
       "",
       "kelvorn-item: a.hif: 'ItmOnly28' is not a field of a HIF item\n"},
      {{"get", "b.hif", "Price"}, 1, "", "kelvorn-item: b.hif: File not found\n"},
      {{"get", "a.txt", "Price"}, 1, "", "kelvorn-item: a.txt: Not ITM or HIF file !\n"},
      {{"get", "a.hif"}, 2, "", "kelvorn-item: FIELD is required\nRun with --help for more information.\n"},
  });
}

}  // namespace
