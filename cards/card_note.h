#pragma once
// A note of the item card: what it is about (its kind), the record fields it concerns, and the
// words that fill the kind's wording (note_wordings.h). Fields and their values stay fields and values
// until the note is worded (note_words.h), so that each presentation names them as its user knows them: the
// editor's windows by their labels, the command line by the field names.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "items/item_record.h"

namespace kelvorn {

// What a note is about: one kind per surprise, each with its wording (note_wordings.h, where the
// kinds are listed).
enum class NoteKind : std::uint8_t;

// One piece of a note's words.
struct NoteWord {
  enum class Kind : std::uint8_t {
    Plain,  // as it stands: bytes in the game's code page
    Quote,  // a text of the game's, in quotes
    Field,  // the field, named as the presentation names it
    Value,  // a value of the field, written as the editor's box shows it
  };
  Kind kind = Kind::Plain;
  std::string text;        // Plain, Quote
  FieldId field{};         // Field, Value
  std::int32_t value = 0;  // Value: as RecordView::Value reads the field
};

NoteWord Plain(std::string text);
NoteWord Quote(std::string text);
NoteWord Field(FieldId field);
NoteWord Value(FieldId field, std::int32_t value);

using NotePhrase = std::vector<NoteWord>;
// What fills one place of a wording: one phrase, or several, listed as "A, B and C".
using NoteArgument = std::vector<NotePhrase>;

// One phrase as an argument.
NoteArgument Words(std::initializer_list<NoteWord> words);
NoteArgument Words(NotePhrase phrase);
// Each field by its name, listed.
NoteArgument FieldList(const std::vector<FieldId>& fields);
// Each text in quotes, listed.
NoteArgument QuoteList(const std::vector<std::string>& texts);

// A note is made only by MakeNote (note_wordings.h), which checks its arguments against the kind's
// wording when it compiles.
class CardNote {
 public:
  NoteKind kind{};
  std::vector<FieldId> fields;  // the record fields involved
  bool uncertain = false;       // the game's own behaviour here is not settled

  // One for each place of the kind's wording, in the order its row names them.
  const std::vector<NoteArgument>& Arguments() const { return arguments_; }

 protected:
  CardNote(NoteKind kind, std::vector<FieldId> fields, std::vector<NoteArgument> arguments)
      : kind(kind), fields(std::move(fields)), arguments_(std::move(arguments)) {}

 private:
  std::vector<NoteArgument> arguments_;
};

}  // namespace kelvorn
