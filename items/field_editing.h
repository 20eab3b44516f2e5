#pragma once
// The field table's editing rules at work. A text typed into the main window's box for a field, or
// given for it on the command line, becomes the same text before it is stored: the boxes take their
// settings from the rules, and the command line edits its texts here. What was changed on the way,
// and what a stored text shows where that is not what it says, is told for notes to the user.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "items/encodings.h"
#include "items/field_texts.h"
#include "items/item_record.h"

namespace kelvorn {

enum class TextAdjustment : std::uint8_t {
  Capitalised,            // letters became capitals
  Shortened,              // only the first maxLength characters were kept
  UnheldAsQuestionMarks,  // characters that the field's code page cannot hold became "?"
};

struct EditedText {
  std::string text;                         // bytes in the field's code page
  std::vector<TextAdjustment> adjustments;  // each at most once, in the order above
};

// A UTF-8 text as the field's box holds it once it is typed there: letters turned into capitals
// (CapitalIn) where the field takes capitals, its first maxLength characters where the field has a
// limit, written in the field's code page. A byte that is not valid UTF-8 is a character the code page
// cannot hold.
EditedText EditText(FieldId field, std::string_view utf8);

// Whether the main window shows the field as the code of None whatever it holds, on an item of the
// quality that its buttons show (none: no button selected).
bool ShownAsNone(FieldId field, std::optional<ItemQuality> quality);

// What a text given for a field stores, where that is not what the text says, and why.
struct StoreNote {
  std::string shown;  // what the field shows once the text is stored, in the field's code page
  // Those of EditText's that change what is stored: capitals that only change how a number is
  // written ("$ff" is 255 either way) are none.
  std::vector<TextAdjustment> adjustments;
  std::optional<StoreRule> rule;  // why the edited text shows otherwise, where it does
  // Where a code's text is a number: the texts that store that number, where the field holds it
  // ("01" and "$1" for "1").
  std::vector<std::string> numberTexts;
};

// Stores a UTF-8 text given for a field into the record, edited as EditText edits it, and gives its
// note, from the one store: none when the field then shows what the text says. Throws UserError, as
// StoreText does, for a text that the field does not take, and changes nothing then.
std::optional<StoreNote> StoreGivenText(RecordView& record, FieldId field, std::string_view utf8);
// The same for a text that a box has edited already: `held` is the box's text in the field's code
// page, which is stored, and `utf8` the text as it was typed or pasted there.
std::optional<StoreNote> StoreGivenText(RecordView& record, FieldId field, std::string_view utf8,
                                        std::string_view held);

// The note of StoreGivenText on a blank record of a layout that has the field.
std::optional<StoreNote> StoreNoteOf(FieldId field, std::string_view utf8);

}  // namespace kelvorn
