#pragma once
// Notes put into words: one wording per note kind, filled with the note's words, and the one way
// every presentation writes a field's value. Only the name of a field is the presentation's own.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card_note.h"

namespace kelvorn {

// What a note adds where the facts of the game leave its behaviour open.
inline constexpr char UncertainWords[] = "the game's behaviour here is not known for certain";

class NoteWords {
 public:
  // Values are written for records of this layout.
  explicit NoteWords(ItemFormat format) : format_(format) {}
  virtual ~NoteWords() = default;

  ItemFormat Format() const { return format_; }

  // The field's name in the field table.
  virtual std::string FieldWord(FieldId field) const;

  // The value as the editor's box shows it: a code as its catalogue line, where Catalogue has one
  // for it, and otherwise as its digits; a plain number in decimal; mana and life as whole amounts;
  // the spell level unbiased; a quality by its name. A quality or flag that no control can show is
  // written in decimal. Catalogue lines come in the game's code page, as the note's other words.
  std::string ValueWord(FieldId field, std::int32_t value) const;

 private:
  ItemFormat format_;
};

// The note in the given words: a sentence that starts with a capital and ends with ".", with
// UncertainWords added where the note is uncertain; or a sentence ending in ":" with a list under
// it, one entry a line.
std::string NoteText(const CardNote& note, const NoteWords& words);

// The note's lines, the first as it stands and the rest of a list after `indent`.
std::vector<std::string> NoteTextLines(const std::string& text, std::string_view indent);

// The note worded with the field names, as the command line words it, for a record of `format`.
std::string NoteText(const CardNote& note, ItemFormat format);

}  // namespace kelvorn
