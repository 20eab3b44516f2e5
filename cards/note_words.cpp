/*
 * Turns a note into the text shown for it. NoteText copies the wording of the note's kind and
 * fills each place in braces from the note's arguments, which are built up from phrases, and those
 * from single words. Field names and values come from the NoteWords passed in: a presentation can
 * override FieldWord, while ValueWord is not virtual and so stays the same for them all.
 * NoteTextLines splits a finished text at its line breaks.
 */
#include "cards/note_words.h"

#include <string_view>

#include "cards/note_wordings.h"
#include "catalogue/catalogue_lists.h"
#include "items/code_pages.h"
#include "items/encodings.h"
#include "items/field_texts.h"

namespace kelvorn {

namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string PhraseText(const NotePhrase& phrase, const NoteWords& words) {
  std::string text;
  for (const NoteWord& word : phrase) {
    switch (word.kind) {
      case NoteWord::Kind::Plain: text += word.text; break;
      case NoteWord::Kind::Quote: text += Quoted(word.text); break;
      case NoteWord::Kind::Field: text += words.FieldWord(word.field); break;
      case NoteWord::Kind::Value: text += words.ValueWord(word.field, word.value); break;
    }
  }
  return text;
}

// "A", "A and B", "A, B and C".
std::string ArgumentText(const NoteArgument& argument, const NoteWords& words) {
  std::string listed;
  for (std::size_t i = 0; i < argument.size(); ++i) {
    if (i > 0) listed += i + 1 == argument.size() ? " and " : ", ";
    listed += PhraseText(argument[i], words);
  }
  return listed;
}

// A list kept in another code page is converted by way of UTF-8. An IncompleteLookupError from
// LookupEntry passes through here and is caught in ValueWord.
std::string CatalogueLineInGameCodePage(CatalogueList list, std::int32_t code) {
  const CodePage listPage = FieldOf(DefinitionOf(list).field).editing.codePage;
  const std::string line = LookupEntry(list, code);
  if (listPage == CodePage::Western1252) return line;
  return EncodeFromUtf8(DecodeToUtf8(line, listPage), CodePage::Western1252);
}

}  // namespace

std::string NoteWords::FieldWord(FieldId field) const { return std::string(FieldOf(field).name); }

std::string NoteWords::ValueWord(FieldId field, std::int32_t value) const {
  // The value goes through a zeroed scratch record and is read back, so the lookup and the text
  // both work on what a record of this layout holds for it.
  ItemRecord bytes{};
  RecordView record(bytes, format_);
  record.SetValue(field, value);
  if (const auto list = ListOfField(field)) {
    // A catalogue too short for the list gives the code's digits, as a box that no entry names.
    try {
      return CatalogueLineInGameCodePage(*list, record.Value(field));
    } catch (const IncompleteLookupError&) {
    }
  }
  return ShownText(record, field).value_or(NumberText(record.Value(field)));
}

std::string NoteText(const CardNote& note, const NoteWords& words) {
  const NoteWording& row = WordingOf(note.kind);
  const std::string_view wording = row.text;
  std::string text;
  for (std::size_t at = 0; at < wording.size();) {
    const std::size_t open = wording.find('{', at);
    text += wording.substr(at, open == std::string_view::npos ? std::string_view::npos : open - at);
    if (open == std::string_view::npos) break;
    const std::size_t close = wording.find('}', open);
    const bool lines = wording.substr(open, close - open).find(':') != std::string_view::npos;
    const NoteArgument& argument = note.Arguments()[PlaceIndex(row, PlaceNameAt(wording, open))];
    if (lines) {
      for (const NotePhrase& phrase : argument) text += "\n" + PhraseText(phrase, words);
    } else {
      text += ArgumentText(argument, words);
    }
    // Copying resumes after the closing brace, so every '{' in a wording must have a '}' behind
    // it.
    at = close + 1;
  }
  // This waits until the places are filled because the first word may come from an argument. Only
  // ASCII a to z is raised; a leading quote or digit stays as it is.
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  if (note.uncertain) text += std::string("; ") + UncertainWords;
  return wording.back() == '}' && wording.find(":lines}") != std::string_view::npos ? text : text + ".";
}

std::string NoteText(const CardNote& note, ItemFormat format) { return NoteText(note, NoteWords(format)); }

std::vector<std::string> NoteTextLines(const std::string& text, std::string_view indent) {
  std::vector<std::string> lines;
  // With an indent of two spaces, "A:\nb" gives "A:" and "  b". An empty text still gives one
  // empty line.
  for (std::size_t from = 0;;) {
    const std::size_t end = text.find('\n', from);
    lines.push_back((lines.empty() ? "" : std::string(indent)) + text.substr(from, end - from));
    if (end == std::string::npos) return lines;
    from = end + 1;
  }
}

}  // namespace kelvorn
