/*
 * Builds the words of card notes and groups them into the arguments that fill a wording's places.
 * Fields and values are stored unformatted, to be worded later.
 */
#include "cards/card_note.h"

namespace kelvorn {

NoteWord Plain(std::string text) { return {NoteWord::Kind::Plain, std::move(text)}; }

NoteWord Quote(std::string text) { return {NoteWord::Kind::Quote, std::move(text)}; }

NoteWord Field(FieldId field) { return {NoteWord::Kind::Field, {}, field}; }

NoteWord Value(FieldId field, std::int32_t value) { return {NoteWord::Kind::Value, {}, field, value}; }

NoteArgument Words(std::initializer_list<NoteWord> words) { return {NotePhrase(words)}; }

NoteArgument Words(NotePhrase phrase) { return {std::move(phrase)}; }

// Each field becomes a phrase of its own: three fields give three one-word phrases, and none gives
// an empty argument.
NoteArgument FieldList(const std::vector<FieldId>& fields) {
  NoteArgument list;
  for (FieldId field : fields) list.push_back({Field(field)});
  return list;
}

NoteArgument QuoteList(const std::vector<std::string>& texts) {
  NoteArgument list;
  for (const std::string& text : texts) list.push_back({Quote(text)});
  return list;
}

}  // namespace kelvorn
